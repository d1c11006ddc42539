/*
 * Fits the 3D head guide to a face in the document's picture. A job first copies what it needs
 * from the document, then reads the picture, detects the faces and computes a pose for the chosen
 * one, without going back to the document. Applying the pose is a separate step that writes the
 * guide's model and tells the head views. Failures while running come back as a message in the
 * result.
 */
#include "facefit/FaceFitter.h"

#include "adjust/CropGeometry.h"
#include "head3d/SceneAssets.h"
#include "head3d/SceneKitManager.h"
#include "models/AdjustModel.h"
#include "models/MainScreenViewModel.h"
#include "models/PictureFiles.h"
#include "models/PortraitProportionsModel.h"
#include "models/PortraitSimplificationModel.h"

#include <QCoreApplication>

namespace quillmere::facefit {

// The crop settings go into an AdjustModel of the job's own, so later edits in the document do not
// change a job already made. The guide decides which model supplies the scene and the focal
// length.
FaceFitJob FaceFitJob::from(const MainScreenViewModel& document, HeadGuide guide)
{
    FaceFitJob job;
    job.m_guide = guide;
    if (const auto path = document.imagePath())
        job.m_picturePath = *path;
    const AdjustModel& adjust = *document.adjustModel();
    job.m_crop = std::make_shared<AdjustModel>();
    job.m_crop->setIsCropEnabled(adjust.isCropEnabled());
    job.m_crop->setCropAspectRatioPreset(adjust.cropAspectRatioPreset());
    job.m_crop->setCropOrientation(adjust.cropOrientation());
    job.m_crop->setCropScale(adjust.cropScale());
    job.m_crop->setCropPositionX(adjust.cropPositionX());
    job.m_crop->setCropPositionY(adjust.cropPositionY());
    if (guide == HeadGuide::simplification) {
        const auto& model = *document.portraitSimplificationModel();
        job.m_sceneName = QString::fromLatin1(head3d::SceneAssets::sceneName(model.model()));
        job.m_focalLength = model.focalLength();
    } else {
        job.m_sceneName = QString::fromLatin1(head3d::SceneAssets::proportionsScene);
        job.m_focalLength = document.portraitProportionsModel()->focalLength();
    }
    return job;
}

FitFrame FaceFitJob::frame() const
{
    // The guide's view covers the picture's frame: the crop frame when crop is on (the
    // picture placed in it as the export places it), else the picture itself. Flips mirror
    // the picture and the guide together, so the fit is made unflipped.
    FitFrame frame;
    frame.focalLength = m_focalLength;
    // Takes its size from the loaded picture, so the picture must be read before the frame is
    // asked for.
    const QSizeF picture(m_picture.size());
    if (m_crop && m_crop->isCropEnabled() && !picture.isEmpty()) {
        // The canvas has the pixel size of an uncropped picture cut to the ratio: 4000 x 3000 at
        // 0.8 gives 2400 x 3000.
        const QSizeF canvas(cropExportSize(*m_crop, picture, picture));
        const QRectF target = CropGeometry::pictureRect(*m_crop, picture, canvas, m_crop->cropScale());
        frame.viewSize = canvas;
        // Scaling applies to a point first, then the shift. In that canvas at crop scale 2 with
        // centred positions, the picture is drawn 8000 x 6000 from (-2800, -1500), so its pixel
        // (2000, 1500) lands on the canvas centre (1200, 1500).
        frame.pictureToView = QTransform::fromTranslate(target.x(), target.y())
                                  .scale(target.width() / picture.width(), target.height() / picture.height());
    } else {
        frame.viewSize = picture;
    }
    return frame;
}

FaceFitResult FaceFitJob::run(int faceIndex, FaceLandmarkDetector& detector, int detectionSide)
{
    FaceFitResult result;
    // The picture stays in the job, so running it again does not read the file a second time.
    if (m_picture.isNull() && !m_picturePath.isEmpty())
        m_picture = PictureFiles::read(m_picturePath);
    if (m_picture.isNull()) {
        result.message = QCoreApplication::translate("FaceFitter", "The picture cannot be read.");
        return result;
    }
    QString error;
    // Loading comes before detection, and the detector's own error text is passed on as the
    // message.
    if (!detector.ensureLoaded(&error)) {
        result.message = error;
        return result;
    }
    return fitFace(detector.detect(m_picture, detectionSide), faceIndex);
}

// Takes the faces as an argument, so another face of the same picture can be fitted without
// detecting again.
FaceFitResult FaceFitJob::fitFace(std::vector<DetectedFace> faces, int faceIndex)
{
    FaceFitResult result;
    // The faces are stored before any check, so a result that reports a bad index or a failed fit
    // still lists them.
    result.faces = std::move(faces);
    result.faceIndex = faceIndex;
    if (result.faces.empty()) {
        result.message = noFaceMessage;
        return result;
    }
    // The index counts from 0 but the message from 1: index 2 with two faces reads "There is no
    // face 3: the picture has 2."
    if (faceIndex < 0 || faceIndex >= int(result.faces.size())) {
        result.message = QCoreApplication::translate("FaceFitter", "There is no face %1: the picture has %2.").arg(faceIndex + 1).arg(result.faces.size());
        return result;
    }
    // The landmarks are looked up by scene name, so the points fitted belong to the head the guide
    // shows.
    const auto& landmarks = headLandmarks(m_sceneName);
    result.fit = fitPose(result.faces[faceIndex], landmarks, frame());
    if (!result.fit)
        result.message = QCoreApplication::translate("FaceFitter", "The head could not be fitted to the face.");
    return result;
}

// Writes the pose but not the focal length: the pose was computed for the focal length the job
// copied from the document.
void applyFit(MainScreenViewModel& document, HeadGuide guide, const PoseFit& fit)
{
    const head3d::CameraPose& pose = fit.pose;
    head3d::SceneKitManager::ViewType kind;
    if (guide == HeadGuide::simplification) {
        auto& model = *document.portraitSimplificationModel();
        model.setPitch(pose.pitch);
        model.setYaw(pose.yaw);
        model.setRoll(pose.roll);
        model.setCameraPosition(pose.cameraPosition);
        kind = head3d::SceneKitManager::ViewType::portraitSimplification;
    } else {
        auto& model = *document.portraitProportionsModel();
        model.setPitch(pose.pitch);
        model.setYaw(pose.yaw);
        model.setRoll(pose.roll);
        model.setCameraPosition(pose.cameraPosition);
        kind = head3d::SceneKitManager::ViewType::portraitProportions;
    }
    // Sent after the model is written, with the same values, so the stored pose and the broadcast
    // one agree. `kind` names the view type of the guide that was changed.
    head3d::SceneKitManager::shared().broadcastCameraState(kind, pose.pitch, pose.yaw, pose.roll, pose.cameraPosition);
}

} // namespace quillmere::facefit
