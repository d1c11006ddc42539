#pragma once

// The registry of live head-guide views: a view that comes on screen gets its guide's
// stored pose, and a pose stored at a gesture's end is passed to every live view of the
// same guide.

#include "models/SCNVector.h"
#include "models/SerialQueue.h"

#include <QUuid>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quillmere::head3d {

class SceneKitViewShareable
{
public:
    virtual ~SceneKitViewShareable() = default;
    virtual QUuid id() const = 0;
    virtual void applyCameraState(const std::optional<SCNVector4>& pitch, const std::optional<SCNVector4>& yaw,
                                  const std::optional<SCNVector4>& roll, const std::optional<SCNVector3>& cameraPosition,
                                  std::optional<double> focalLength) = 0;
    virtual void setSpotlightPosition(const std::optional<SCNVector3>& position) = 0;
};

class SceneKitManager
{
public:
    enum class ViewType { portraitSimplification, portraitProportions };

    struct ViewState
    {
        std::optional<SCNVector4> pitch;
        std::optional<SCNVector4> yaw;
        std::optional<SCNVector4> roll;
        std::optional<SCNVector3> cameraPosition;
        std::optional<SCNVector3> spotlightPosition;
    };

    static SceneKitManager& shared();

    // The registry changes on the manager's own queue; calls into views happen on the main
    // thread (posted when the caller is elsewhere or when the Part asks to schedule).
    void registerView(SceneKitViewShareable* view, ViewType kind, const ViewState& state);
    void unregisterView(const SceneKitViewShareable* view, ViewType kind);
    void broadcastCameraState(ViewType kind, const std::optional<SCNVector4>& pitch, const std::optional<SCNVector4>& yaw,
                              const std::optional<SCNVector4>& roll, const std::optional<SCNVector3>& cameraPosition);
    void broadcastSpotlightPosition(ViewType kind, float x, float y, float z);

    // A copy of the registry, read in turn with its changes.
    std::vector<SceneKitViewShareable*> registeredViews(ViewType kind);

    // Runs `work` on the main thread later (now when there is no application object).
    static void postToMainThread(std::function<void()> work);

private:
    SceneKitManager();
    SerialQueue m_queue;
    std::map<ViewType, std::vector<SceneKitViewShareable*>> m_registeredViews;
};

} // namespace quillmere::head3d
