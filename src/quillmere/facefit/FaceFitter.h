#pragma once

// "Fit to Face" for a document: find the faces in its picture, lay the chosen head guide
// over one of them (the largest first) and store the pose as a gesture would. Made in two
// halves so the slow one runs off the interface thread: `FaceFitJob::from` takes what the
// fit needs from the document (main thread), `run` finds and fits (any thread), `apply`
// stores the pose and shows it in every live view of the guide (main thread).

#include "facefit/FaceLandmarkDetector.h"
#include "facefit/HeadPoseFit.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quillmere {
class AdjustModel;
class MainScreenViewModel;
} // namespace quillmere

namespace quillmere::facefit {

enum class HeadGuide { simplification, proportions };

struct FaceFitResult
{
    std::vector<DetectedFace> faces; // every face found, largest first
    int faceIndex = 0;               // the one fitted
    std::optional<PoseFit> fit;
    QString message;                 // one line when nothing was fitted

    bool hasNextFace() const { return fit && faceIndex + 1 < int(faces.size()); }
};

class FaceFitJob
{
public:
    static inline const QString noFaceMessage = QStringLiteral("No face found in the picture.");

    // What the fit needs, taken from the document now: its picture file, the crop that
    // places the picture in the guide's frame, the guide's model and focal length.
    static FaceFitJob from(const MainScreenViewModel& document, HeadGuide guide);

    HeadGuide guide() const { return m_guide; }
    const QString& sceneName() const { return m_sceneName; }
    double focalLength() const { return m_focalLength; }

    // Reads the picture (kept for later calls), finds its faces and fits the one at
    // `faceIndex`. Any thread. `detectionSide` 0 looks for faces in the picture at full size.
    FaceFitResult run(int faceIndex = 0, FaceLandmarkDetector& detector = FaceLandmarkDetector::shared(),
                      int detectionSide = FaceLandmarkDetector::defaultDetectionSide);
    // Fits another of the faces found before, without looking for them again.
    FaceFitResult fitFace(std::vector<DetectedFace> faces, int faceIndex);
    // Where the picture lies in the guide's frame (the picture must have been read).
    FitFrame frame() const;
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture) { m_picture = picture; }

private:
    HeadGuide m_guide = HeadGuide::simplification;
    QString m_picturePath;
    QImage m_picture;
    std::shared_ptr<AdjustModel> m_crop; // a copy: the document may change meanwhile
    QString m_sceneName;
    double m_focalLength = 30;
};

// Stores the fitted pose in the guide's model (yaw, roll, pitch and camera position, as the
// gestures write them) and passes it to every live view of that guide. Main thread.
void applyFit(MainScreenViewModel& document, HeadGuide guide, const PoseFit& fit);

} // namespace quillmere::facefit
