#include "facefit/FaceFitter.h"
#include "head3d/SceneAssets.h"
#include "head3d/SimplifiedPortraitSceneView.h"
#include "models/AdjustModel.h"
#include "models/MainScreenViewModel.h"
#include "models/PortraitProportionsModel.h"
#include "models/PortraitSimplificationModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include <cmath>
#include <cstdio>

using namespace quillmere;
using namespace quillmere::facefit;

namespace {

// Our detailed head rendered as the export renders it, opaque, lit from the front and above
// like a studio portrait, without its outline, over a plain dark ground.
QImage renderedHead(const PoseAngles& angles, QSize size, glm::vec3 camera)
{
    PortraitSimplificationModel model;
    model.setModel(PortraitSimplification3DModel::detailed);
    model.setTextureOpacity(1);
    model.setLightIntensity(1000);
    model.setLightPosition({0, 10, 20});
    model.setOutlineColor({1, 1, 1, 0});
    const head3d::CameraPose pose = poseFromAngles(angles, camera);
    model.setYaw(pose.yaw);
    model.setRoll(pose.roll);
    model.setPitch(pose.pitch);
    model.setCameraPosition(pose.cameraPosition);
    const auto head = head3d::SimplifiedPortraitSceneView::render(model, size, 2);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(60, 62, 66));
    if (head) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, *head);
    }
    return picture;
}

double angleBetween(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

// Where the renderer draws the model's landmarks with a stored pose, in the view's pixels:
// the check that the stored fields mean what the fit meant.
std::vector<QPointF> drawnLandmarks(const QString& sceneName, double focalLength, const head3d::CameraPose& pose,
                                    QSize viewSize)
{
    auto scene = head3d::HeadScene::build(sceneName, focalLength);
    if (!scene)
        return {};
    scene->rig.applyCameraState(pose.pitch, pose.yaw, pose.roll, pose.cameraPosition);
    const auto camera = head3d::ViewProjection::make(scene->root, scene->cameraNode, viewSize);
    std::vector<QPointF> points;
    for (const ModelLandmark& landmark : headLandmarks(sceneName)) {
        const glm::vec3 p = camera.project(landmark.position);
        points.emplace_back(p.x, p.y);
    }
    return points;
}

// The largest distance between drawn and detected landmarks, as a fraction of the face's width.
double largestDrawnError(const QString& sceneName, double focalLength, const head3d::CameraPose& pose, const FitFrame& frame,
                         const DetectedFace& face)
{
    const auto drawn = drawnLandmarks(sceneName, focalLength, pose, frame.viewSize.toSize());
    const auto& model = headLandmarks(sceneName);
    if (drawn.size() != model.size())
        return 1e9;
    const QPointF jaw = frame.pictureToView.map(face.landmarks[16]) - frame.pictureToView.map(face.landmarks[0]);
    const double width = std::hypot(jaw.x(), jaw.y());
    double largest = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const QPointF d = drawn[i] - frame.pictureToView.map(face.landmarks[model[i].index]);
        largest = std::max(largest, std::hypot(d.x(), d.y()) / width);
    }
    return largest;
}

// With QUILLMERE_FACE_FIT_VIEWS set, a fitted picture is kept there for looking at: the
// detected landmarks in red, the model's drawn with the fitted pose in green.
void keepMarked(const QImage& picture, const std::vector<QPointF>& drawn, const DetectedFace& face,
                const std::vector<ModelLandmark>& model, const QString& name)
{
    const QString out = qEnvironmentVariable("QUILLMERE_FACE_FIT_VIEWS");
    if (out.isEmpty())
        return;
    QImage marked = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&marked);
    const double size = std::max(2.0, face.width() / 60);
    for (size_t i = 0; i < drawn.size() && i < model.size(); ++i) {
        painter.fillRect(QRectF(drawn[i] - QPointF(size, size), QSizeF(2 * size, 2 * size)), Qt::green);
        painter.fillRect(QRectF(face.landmarks[model[i].index] - QPointF(size / 2, size / 2), QSizeF(size, size)), Qt::red);
    }
    painter.end();
    QDir().mkpath(out);
    marked.copy(face.box.adjusted(-face.box.width() / 2, -face.box.height() / 2, face.box.width() / 2, face.box.height() / 2).toRect())
        .save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

const QString detailedScene = QString::fromLatin1(head3d::SceneAssets::detailedHeadScene);

} // namespace

TEST(FaceFit, StoredAnglesComeBackFromTheirQuaternions)
{
    for (const PoseAngles angles : {PoseAngles{0, 0, 0}, PoseAngles{35, -12, 8}, PoseAngles{-40, 20, -15}}) {
        const PoseAngles back = anglesOf(poseFromAngles(angles, {0, 0, 30}));
        EXPECT_NEAR(back.yaw, angles.yaw, 1e-3);
        EXPECT_NEAR(back.pitch, angles.pitch, 1e-3);
        EXPECT_NEAR(back.roll, angles.roll, 1e-3);
    }
    // The stored "no rotation" forms.
    const PoseAngles none = anglesOf(head3d::CameraPose{SCNVector4{0, 0, 0, 0}, std::nullopt, SCNVector4{0, 0, 0, 1}, {}});
    EXPECT_EQ(none.yaw, 0);
    EXPECT_EQ(none.pitch, 0);
    EXPECT_EQ(none.roll, 0);
}

TEST(FaceFit, EveryHeadSceneHasItsLandmarks)
{
    for (const char* scene : {head3d::SceneAssets::simpleHeadScene, head3d::SceneAssets::detailedHeadScene,
                              head3d::SceneAssets::proportionsScene})
        EXPECT_GE(headLandmarks(QString::fromLatin1(scene)).size(), 12u) << scene;
}

// Our own head rendered at known poses: the fitted pose comes back within 5°. The detector
// scores a drawn head lower than a photographed face, the more so the more it is turned:
// turned beyond 15° or rolled, it is looked for with a lower threshold (the landmarks and the fit are
// the program's own).
TEST(FaceFit, RenderedHeadsComeBackAtTheirPose)
{
    struct Case
    {
        PoseAngles in;
        glm::vec3 camera;
        double threshold = 0;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 30}},           {{15, 0, 0}, {0, 0, 30}},          {{-15, 0, 0}, {0, 0, 30}},
        {{30, 0, 0}, {0, 0, 30}, -0.6},    {{-30, 0, 0}, {0, 0, 30}, -0.6},   {{40, 0, 0}, {0, 0, 30}, -1.5},
        {{-40, 0, 0}, {0, 0, 30}, -1.5},   {{0, 12, 0}, {0, 0, 30}},          {{0, -12, 0}, {0, 0, 30}},
        {{0, 0, 15}, {0, 0, 30}, -0.6},    {{0, 0, -15}, {0, 0, 30}, -0.6},         {{25, -10, 10}, {1.5f, -1, 28}, -1.5},
        {{-20, 8, -8}, {-2, 1.5f, 34}, -1.5},
    };
    const QSize size(900, 1200);
    const auto& model = headLandmarks(detailedScene);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.in.yaw << " pitch " << c.in.pitch << " roll " << c.in.roll);
        const QImage picture = renderedHead(c.in, size, c.camera);
        const auto faces = FaceLandmarkDetector::shared().detect(picture, FaceLandmarkDetector::defaultDetectionSide, c.threshold);
        ASSERT_FALSE(faces.empty());
        const FitFrame frame{QSizeF(size), QTransform(), 30};
        const auto fit = fitPose(faces.front(), model, frame);
        ASSERT_TRUE(fit);
        keepMarked(picture, drawnLandmarks(detailedScene, 30, fit->pose, size), faces.front(), model,
                   QStringLiteral("head_y%1_p%2_r%3").arg(c.in.yaw).arg(c.in.pitch).arg(c.in.roll));
        std::printf("  in yaw %6.1f pitch %6.1f roll %6.1f | out yaw %6.1f pitch %6.1f roll %6.1f | error %4.1f %4.1f %4.1f deg"
                    " (threshold %.1f)\n",
                    c.in.yaw, c.in.pitch, c.in.roll, fit->angles.yaw, fit->angles.pitch, fit->angles.roll,
                    angleBetween(fit->angles.yaw, c.in.yaw), angleBetween(fit->angles.pitch, c.in.pitch),
                    angleBetween(fit->angles.roll, c.in.roll), c.threshold);
        EXPECT_LE(angleBetween(fit->angles.yaw, c.in.yaw), 5);
        EXPECT_LE(angleBetween(fit->angles.pitch, c.in.pitch), 5);
        EXPECT_LE(angleBetween(fit->angles.roll, c.in.roll), 5);
    }
}

// A public-domain photo portrait (see tests/data/README.md), plain and cropped: the head is
// fitted, stored like a gesture stores it, and drawn where the face's landmarks are.
TEST(FaceFit, APhotoPortraitGetsTheHeadOnItsFace)
{
    test::DataFolder data;
    const QImage photo(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg"));
    ASSERT_FALSE(photo.isNull());
    for (const bool cropped : {false, true}) {
        for (const HeadGuide guide : {HeadGuide::simplification, HeadGuide::proportions}) {
            SCOPED_TRACE(testing::Message() << (cropped ? "cropped " : "") << int(guide));
            const auto document = MainScreenViewModel::create(photo, data.folders());
            if (cropped) {
                document->adjustModel()->setIsCropEnabled(true);
                document->adjustModel()->setCropScale(1.6);
                document->adjustModel()->setCropPositionX(0.3);
            }
            FaceFitJob job = FaceFitJob::from(*document, guide);
            const FaceFitResult result = job.run();
            ASSERT_TRUE(result.fit) << result.message.toStdString();
            EXPECT_EQ(result.faceIndex, 0);
            EXPECT_LE(result.fit->meanError, 0.05);
            // Seen from the front, the sitter's head is turned a little and upright.
            EXPECT_LE(std::abs(result.fit->angles.yaw), 30);
            EXPECT_LE(std::abs(result.fit->angles.roll), 15);

            applyFit(*document, guide, *result.fit);
            head3d::CameraPose stored;
            if (guide == HeadGuide::simplification) {
                const auto& m = *document->portraitSimplificationModel();
                stored = {m.pitch(), m.yaw(), m.roll(), m.cameraPosition()};
            } else {
                const auto& m = *document->portraitProportionsModel();
                stored = {m.pitch(), m.yaw(), m.roll(), m.cameraPosition()};
            }
            EXPECT_EQ(stored.yaw, result.fit->pose.yaw);
            EXPECT_EQ(stored.cameraPosition, result.fit->pose.cameraPosition);
            const double drawn = largestDrawnError(job.sceneName(), job.focalLength(), stored, job.frame(),
                                                   result.faces.front());
            std::printf("  %s%s: mean %.3f, largest %.3f of the face's width (drawn by the renderer: %.3f)\n",
                        cropped ? "cropped, " : "", guide == HeadGuide::simplification ? "simplification" : "proportions",
                        result.fit->meanError, result.fit->maxError, drawn);
            // Every landmark within about 5 % of the face's width (4.1–4.6 % here).
            EXPECT_LE(drawn, 0.06);
            if (!cropped)
                keepMarked(job.picture(), drawnLandmarks(job.sceneName(), job.focalLength(), stored, job.frame().viewSize.toSize()),
                           result.faces.front(), headLandmarks(job.sceneName()), QStringLiteral("photo_guide%1").arg(int(guide)));
        }
    }
}

// The portrait's head at its own size in a large picture: too small for the reduced picture
// the detector looks at first, found when it looks again at a larger size.
TEST(FaceFit, ASmallFaceInALargePictureIsFoundOnASecondLook)
{
    const QImage head = QImage(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg")).copy(127, 32, 200, 220);
    QImage large(1500, 1125, QImage::Format_RGB32);
    large.fill(QColor(150, 150, 150));
    QPainter painter(&large);
    painter.drawImage(900, 600, head);
    painter.end();
    const auto faces = FaceLandmarkDetector::shared().detect(large);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(QRectF(900, 600, 200, 220).contains(faces.front().box.center()));
}

TEST(FaceFit, APictureWithoutAFaceChangesNothing)
{
    test::DataFolder data;
    const auto document = MainScreenViewModel::create(QImage(QStringLiteral(QUILLMERE_TEST_DATA "/coffee-150x100.png")),
                                                      data.folders());
    const Json before = document->toJson();
    FaceFitJob job = FaceFitJob::from(*document, HeadGuide::simplification);
    const FaceFitResult result = job.run();
    EXPECT_FALSE(result.fit);
    EXPECT_TRUE(result.faces.empty());
    EXPECT_EQ(result.message, FaceFitJob::noFaceMessage);
    EXPECT_FALSE(result.message.contains(QLatin1Char('\n')));
    EXPECT_EQ(document->toJson(), before);
}

TEST(FaceFit, AMissingLandmarkModelIsOneLine)
{
    FaceLandmarkDetector detector(QStringLiteral("/nonexistent/shape_predictor.dat"));
    QString error;
    EXPECT_FALSE(detector.ensureLoaded(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/shape_predictor.dat")));
    EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    EXPECT_TRUE(detector.detect(QImage(64, 64, QImage::Format_RGB32)).empty());
}
