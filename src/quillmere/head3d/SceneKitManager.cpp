/*
 * Keeps a list of views for each kind and passes camera poses and spotlight positions on to them.
 * The lists are read and changed through m_queue, while calls that alter a view go to the
 * application's main thread, or run on the caller's thread when there is no application object.
 * The manager does not own the views, so a view has to be unregistered before it is destroyed.
 */
#include "head3d/SceneKitManager.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>

namespace quillmere::head3d {

SceneKitManager::SceneKitManager()
    : m_queue(QStringLiteral("SceneKitManager.queue"))
{
}

SceneKitManager& SceneKitManager::shared()
{
    static SceneKitManager manager;
    return manager;
}

// Queues the work even when called on the main thread, so it runs after the caller has returned to
// the event loop; registerView relies on that delay.
void SceneKitManager::postToMainThread(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        work();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

namespace {

// Calls into views: at once on the main thread, posted from elsewhere.
void onMainThread(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        work();
    else
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

} // namespace

void SceneKitManager::registerView(SceneKitViewShareable* view, ViewType kind, const ViewState& state)
{
    if (!view)
        return;
    m_queue.sync([&] { m_registeredViews[kind].push_back(view); });
    const QUuid id = view->id();
    // The pose is applied once the view is in place, unless it has gone again by then.
    postToMainThread([this, view, kind, id, state] {
        // The pointer is looked up in the list before it is used, so a view that has been
        // unregistered is not touched. The id then tells a new view at a reused address from the
        // one that was registered.
        const auto views = registeredViews(kind);
        if (std::find(views.begin(), views.end(), view) == views.end() || view->id() != id)
            return;
        view->applyCameraState(state.pitch, state.yaw, state.roll, state.cameraPosition, std::nullopt);
        view->setSpotlightPosition(state.spotlightPosition);
    });
}

void SceneKitManager::unregisterView(const SceneKitViewShareable* view, ViewType kind)
{
    if (!view)
        return;
    const QUuid id = view->id();
    m_queue.sync([&] {
        auto& views = m_registeredViews[kind];
        // Matched by id, not by address. A view that is not listed is ignored, and one registered
        // twice loses one entry per call.
        const auto it = std::find_if(views.begin(), views.end(), [&](SceneKitViewShareable* v) { return v->id() == id; });
        if (it != views.end())
            views.erase(it);
    });
}

std::vector<SceneKitViewShareable*> SceneKitManager::registeredViews(ViewType kind)
{
    // Returns a copy, so callers can loop over it without holding the queue while views come and
    // go.
    return m_queue.sync([&] { return m_registeredViews[kind]; });
}

void SceneKitManager::broadcastCameraState(ViewType kind, const std::optional<SCNVector4>& pitch,
                                           const std::optional<SCNVector4>& yaw, const std::optional<SCNVector4>& roll,
                                           const std::optional<SCNVector3>& cameraPosition)
{
    // The recipients are fixed here, before any posting. The view that caused the change is not
    // left out, and empty values are passed on as they are.
    const auto views = registeredViews(kind);
    onMainThread([views, pitch, yaw, roll, cameraPosition] {
        for (auto* view : views)
            view->applyCameraState(pitch, yaw, roll, cameraPosition, std::nullopt);
    });
}

void SceneKitManager::broadcastSpotlightPosition(ViewType kind, float x, float y, float z)
{
    const auto views = registeredViews(kind);
    onMainThread([views, x, y, z] {
        for (auto* view : views)
            view->setSpotlightPosition(SCNVector3{x, y, z});
    });
}

} // namespace quillmere::head3d
