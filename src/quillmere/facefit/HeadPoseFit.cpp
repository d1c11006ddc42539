#include "facefit/HeadPoseFit.h"

#include "head3d/SceneGraph.h"

#include <nlohmann/json.hpp>
#include <opencv2/calib3d.hpp>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace quillmere::facefit {

namespace {

constexpr double degrees = 180 / std::numbers::pi;

std::vector<ModelLandmark> readLandmarks(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<ModelLandmark> landmarks;
    try {
        // [[index, [x, y, z]], …]
        for (const auto& entry : nlohmann::json::parse(file.readAll().toStdString())) {
            const auto& p = entry.at(1);
            ModelLandmark landmark{entry.at(0).get<int>(), {p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>()}};
            if (landmark.index >= 0 && landmark.index < DetectedFace::landmarkCount)
                landmarks.push_back(landmark);
        }
    } catch (const std::exception&) {
        return {};
    }
    return landmarks;
}

glm::quat quatOf(const std::optional<SCNVector4>& stored)
{
    // Absent, or four zeros: no rotation.
    if (!stored || (stored->x == 0 && stored->y == 0 && stored->z == 0 && stored->w == 0))
        return glm::quat(1, 0, 0, 0);
    return head3d::toQuat(*stored);
}

// The rotation yaw · roll · pitch (about y, z and x) split into its three angles, radians.
PoseAngles split(const cv::Matx33d& q)
{
    PoseAngles a;
    a.roll = std::asin(std::clamp(q(1, 0), -1.0, 1.0));
    a.pitch = std::atan2(-q(1, 2), q(1, 1));
    a.yaw = std::atan2(-q(2, 0), q(0, 0));
    return a;
}

cv::Matx33d toMatx(const glm::mat3& m)
{
    cv::Matx33d out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out(r, c) = m[c][r];
    return out;
}

} // namespace

const std::vector<ModelLandmark>& headLandmarks(const QString& sceneName)
{
    static std::mutex mutex;
    static std::map<QString, std::vector<ModelLandmark>> cache;
    std::lock_guard lock(mutex);
    auto found = cache.find(sceneName);
    if (found == cache.end()) {
        // "Assets.scnassets/head_simplified_low.scn" → ":/head3d/head_simplified_low.landmarks.json"
        QString base = sceneName.section(QLatin1Char('/'), -1);
        base = base.left(base.lastIndexOf(QLatin1Char('.')) < 0 ? base.size() : base.lastIndexOf(QLatin1Char('.')));
        found = cache.emplace(sceneName, readLandmarks(QStringLiteral(":/head3d/%1.landmarks.json").arg(base))).first;
    }
    return found->second;
}

head3d::CameraPose poseFromAngles(const PoseAngles& angles, glm::vec3 cameraPosition)
{
    // Turned about one axis each; + 0 keeps "-0" out of the stored form.
    const auto about = [](double angle, glm::vec3 axis) {
        const glm::quat q = glm::angleAxis(float(angle / degrees), axis);
        return SCNVector4{q.x + 0.0f, q.y + 0.0f, q.z + 0.0f, q.w};
    };
    head3d::CameraPose pose;
    pose.yaw = about(angles.yaw, {0, 1, 0});
    pose.roll = about(angles.roll, {0, 0, 1});
    pose.pitch = about(angles.pitch, {1, 0, 0});
    pose.cameraPosition = head3d::toSCNVector3(cameraPosition);
    return pose;
}

PoseAngles anglesOf(const head3d::CameraPose& pose)
{
    const glm::mat3 rig = glm::mat3_cast(quatOf(pose.yaw) * quatOf(pose.roll) * quatOf(pose.pitch));
    PoseAngles a = split(toMatx(rig));
    return {a.yaw * degrees, a.pitch * degrees, a.roll * degrees};
}

std::optional<PoseFit> fitPose(const DetectedFace& face, const std::vector<ModelLandmark>& model, const FitFrame& frame)
{
    const double width = frame.viewSize.width(), height = frame.viewSize.height();
    if (model.size() < 6 || !(width > 0) || !(height > 0) || !(frame.focalLength > 0))
        return std::nullopt;
    std::vector<cv::Point3d> objectPoints;
    std::vector<cv::Point2d> imagePoints;
    for (const ModelLandmark& landmark : model) {
        const QPointF p = frame.pictureToView.map(face.landmarks[landmark.index]);
        objectPoints.emplace_back(landmark.position.x, landmark.position.y, landmark.position.z);
        imagePoints.emplace_back(p.x(), p.y());
    }
    // The guide's camera: vertical field of view from the focal length over a 24 mm sensor
    // height, square pixels, centred in the view.
    const double f = height * frame.focalLength / head3d::Camera::sensorHeight;
    const cv::Matx33d camera(f, 0, width / 2, 0, f, height / 2, 0, 0, 1);
    cv::Mat rvec, tvec;
    try {
        if (!cv::solvePnP(objectPoints, imagePoints, camera, cv::noArray(), rvec, tvec, false, cv::SOLVEPNP_SQPNP))
            return std::nullopt;
        cv::solvePnPRefineLM(objectPoints, imagePoints, camera, cv::noArray(), rvec, tvec);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    cv::Matx33d rotation;
    cv::Rodrigues(rvec, rotation);
    const cv::Vec3d t(tvec.at<double>(0), tvec.at<double>(1), tvec.at<double>(2));
    if (!(t[2] > 0) || !std::isfinite(t[0]) || !std::isfinite(t[1]))
        return std::nullopt; // the head behind the camera: no pose a painter could want

    // OpenCV's camera looks along +z with y down; ours looks along −z with y up. The world
    // seen from our camera is F · R, F = diag(1, −1, −1); the rig turns the camera, so its
    // rotation is the inverse (the transpose) of that, and the camera sits at −F · t inside it.
    const cv::Matx33d flip(1, 0, 0, 0, -1, 0, 0, 0, -1);
    const cv::Matx33d rig = (flip * rotation).t();
    const PoseAngles radians = split(rig);
    PoseFit fit;
    fit.angles = {radians.yaw * degrees, radians.pitch * degrees, radians.roll * degrees};
    fit.pose = poseFromAngles(fit.angles, glm::vec3(float(-t[0]), float(t[1]), float(t[2])));

    std::vector<cv::Point2d> projected;
    cv::projectPoints(objectPoints, rvec, tvec, camera, cv::noArray(), projected);
    const QPointF jaw = frame.pictureToView.map(face.landmarks[16]) - frame.pictureToView.map(face.landmarks[0]);
    const double faceWidth = std::max(std::hypot(jaw.x(), jaw.y()), 1e-9);
    double sum = 0;
    for (size_t i = 0; i < projected.size(); ++i) {
        const double error = cv::norm(projected[i] - imagePoints[i]) / faceWidth;
        sum += error;
        fit.maxError = std::max(fit.maxError, error);
    }
    fit.meanError = sum / projected.size();
    return fit;
}

} // namespace quillmere::facefit
