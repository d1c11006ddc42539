#pragma once

// A head guide's pose from a face's landmarks: OpenCV's solvePnP between the landmarks
// found in the picture and the same landmarks on our head model (generated with the head
// scenes by tools/generate_head_assets.py), with the camera of the guide's view (its focal
// length over a 24 mm sensor height, centred in the view). The result is written in the
// stored form the gestures use: the rig's yaw, roll and pitch quaternions and the camera's
// position inside the rig, so every view, the export and a reopened document show it.

#include "facefit/FaceLandmarkDetector.h"
#include "head3d/HeadScene.h"

#include <QSizeF>
#include <QTransform>

#include <optional>
#include <vector>

namespace quillmere::facefit {

// A landmark of a head model: its index in the detector's layout and where it lies on the
// model, in the scene's units.
struct ModelLandmark
{
    int index = 0;
    glm::vec3 position{0};
};

// The landmarks generated for a scene (by its name, as in SceneAssets); empty when none.
const std::vector<ModelLandmark>& headLandmarks(const QString& sceneName);

// The view a guide is drawn in: its size (the picture's frame: the crop frame when crop is
// on), where each pixel of the picture lies in it, and the guide's focal length.
struct FitFrame
{
    QSizeF viewSize;
    QTransform pictureToView;
    double focalLength = 30;
};

// The rig's angles in degrees: yaw turns about the vertical axis, pitch about the
// horizontal one, roll about the line of sight; the rig is yaw, then roll, then pitch.
struct PoseAngles
{
    double yaw = 0, pitch = 0, roll = 0;
};

struct PoseFit
{
    head3d::CameraPose pose; // all four fields set
    PoseAngles angles;
    // How far the model's landmarks, drawn with the pose, lie from the detected ones, as a
    // fraction of the face's width: the mean and the largest.
    double meanError = 0;
    double maxError = 0;
};

// The pose that lays the model's landmarks over the face's; nothing when it cannot be solved.
std::optional<PoseFit> fitPose(const DetectedFace& face, const std::vector<ModelLandmark>& model, const FitFrame& frame);

// Between the stored quaternions and the angles.
head3d::CameraPose poseFromAngles(const PoseAngles& angles, glm::vec3 cameraPosition);
PoseAngles anglesOf(const head3d::CameraPose& pose);

} // namespace quillmere::facefit
