/*
 * Keeps a 3D head guide in step with its model and shows it as a texture in the Qt Quick scene.
 * Model changes, gestures, resizes and animation steps all end in sceneChanged(), which marks the
 * frame dirty. startRender() then copies the scene on the item's thread, a pool thread draws the
 * copy, and frameRendered() returns through a queued call to store the layer for
 * updatePaintNode(). One frame is in flight at a time, so changes made meanwhile merge into a
 * single follow-up frame. The engine view is built no earlier than componentComplete() and may be
 * missing, so the methods that use it check for null first.
 */
#include "tools/heads/HeadView.h"

#include "editor/ControlEntry.h"
#include "editor/DocumentObserver.h"
#include "editor/MainScreenController.h"
#include "head3d/HeadGestures.h"
#include "head3d/PortraitProportionsSceneView.h"
#include "head3d/SimplifiedPortraitSceneView.h"
#include "models/MainScreenViewModel.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace quillmere::app {

using namespace quillmere::head3d;

namespace {

// An engine view that says when the registry of live views moved its camera or its light
// (another view's gesture ended, or it just came on screen), so a frame is drawn.
template<class Base>
class LiveView : public Base
{
public:
    // The model type is deduced because the two guides are built from different model classes.
    // Virtual calls made inside the base constructor do not reach these overrides, so m_changed
    // cannot run before it is set.
    template<class Model>
    LiveView(Model* model, std::function<void()> changed)
        : Base(model)
        , m_changed(std::move(changed))
    {
    }

    void applyCameraState(const std::optional<SCNVector4>& pitch, const std::optional<SCNVector4>& yaw,
                          const std::optional<SCNVector4>& roll, const std::optional<SCNVector3>& cameraPosition,
                          std::optional<double> focalLength) override
    {
        // The base moves the camera first, because the callback may copy the scene for a frame at
        // once.
        Base::applyCameraState(pitch, yaw, roll, cameraPosition, focalLength);
        m_changed();
    }
    void setSpotlightPosition(const std::optional<SCNVector3>& position) override
    {
        Base::setSpotlightPosition(position);
        m_changed();
    }

private:
    std::function<void()> m_changed;
};

// Cancelled leaves the switch and shares the final return with any value outside the enum. There
// is no default label, so a compiler can warn when a new phase is not handled.
GestureState stateOf(HeadView::Phase phase)
{
    switch (phase) {
    case HeadView::Began:
        return GestureState::began;
    case HeadView::Changed:
        return GestureState::changed;
    case HeadView::Ended:
        return GestureState::ended;
    case HeadView::Cancelled:
        break;
    }
    return GestureState::cancelled;
}

} // namespace

HeadView::HeadView(QQuickItem* parent)
    : QQuickItem(parent)
    , m_observer(new DocumentObserver([this] { modelChanged(); }, this))
{
    // Without this flag Qt Quick would not call updatePaintNode().
    setFlag(ItemHasContents);
    // One frame at a time; the thread stays for the next (its renderer keeps its buffers).
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
    // About 60 steps a second. The timer sets how often a reset is redrawn, not how fast it goes:
    // advanceReset() reads the time from m_resetClock.
    m_resetTimer.setInterval(16);
    connect(&m_resetTimer, &QTimer::timeout, this, &HeadView::advanceReset);
}

HeadView::~HeadView()
{
    // A frame being made still reports to this item: wait for it.
    m_pool.waitForDone();
    // A frameRendered() call still queued by now is dropped by Qt together with the item.
    if (m_view)
        m_view->willMoveToWindow(false);
}

void HeadView::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    rebuild();
    Q_EMIT documentChanged();
}

void HeadView::setGuide(Guide guide)
{
    if (m_guide == guide)
        return;
    // The new view is built before interactivity is worked out again, because the control that
    // must be selected depends on the guide.
    m_guide = guide;
    rebuild();
    updateInteractive();
    Q_EMIT guideChanged();
}

void HeadView::setController(MainScreenController* controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (controller)
        connect(controller, &MainScreenController::stateChanged, this, &HeadView::updateInteractive);
    updateInteractive();
    Q_EMIT controllerChanged();
}

void HeadView::updateInteractive()
{
    // The tab's tool decision says a head has the gestures; the selected control says which.
    const auto* entry = m_controller ? qobject_cast<ControlEntry*>(m_controller->selectedControl()) : nullptr;
    // Having the head tool active is not enough: with the proportions control selected, a
    // simplification guide stays passive.
    const ControlID own = m_guide == Simplification ? ControlID::headSimplification : ControlID::headProportions;
    const bool interactive = m_controller && m_controller->interactiveTool() == InteractiveTool::head && entry
                             && entry->id() == own;
    if (m_interactive == interactive)
        return;
    m_interactive = interactive;
    modelChanged();
    Q_EMIT interactiveChanged();
}

void HeadView::setThreads(int threads)
{
    if (m_threads == threads)
        return;
    // Zero or less is stored as 1. The new count is used from the next frame on; no redraw is
    // asked for.
    m_threads = std::max(1, threads);
    Q_EMIT threadsChanged();
}

QObject* HeadView::guideModel() const
{
    if (!m_document)
        return nullptr;
    if (m_guide == Simplification)
        return m_document->portraitSimplificationModel();
    return m_document->portraitProportionsModel();
}

void HeadView::componentComplete()
{
    // The base call comes first because it makes isComponentComplete() true. Until then rebuild()
    // returns early, so properties set from QML lead to one build with all of them in place.
    QQuickItem::componentComplete();
    rebuild();
}

void HeadView::rebuild()
{
    if (!isComponentComplete())
        return;
    // The gestures were built on a reference to the view, so they go before it.
    m_gestures.reset();
    if (m_view)
        m_view->willMoveToWindow(false);
    m_view.reset();
    QObject* model = guideModel();
    m_observer->observe(model ? QList<QObject*>{model} : QList<QObject*>{});
    if (!model)
        return;
    auto changed = [this] { sceneChanged(); };
    if (m_guide == Simplification)
        m_view = std::make_unique<LiveView<SimplifiedPortraitSceneView>>(m_document->portraitSimplificationModel(), changed);
    else
        m_view = std::make_unique<LiveView<PortraitProportionsSceneView>>(m_document->portraitProportionsModel(), changed);
    // An invalid view is dropped, which leaves the item without view or gestures; the pointer
    // methods then do nothing.
    if (!m_view->isValid()) {
        m_view.reset();
        return;
    }
    m_gestures = std::make_unique<HeadGestures>(*m_view);
    m_view->setSize(size());
    modelChanged();
    if (window())
        m_view->willMoveToWindow(true);
}

void HeadView::modelChanged()
{
    if (!m_view)
        return;
    // The view's update may itself write into the model (a selection that no longer
    // exists): that change is already part of this update.
    if (m_updating)
        return;
    m_updating = true;
    // The view is held by its base type, so the cast finds which guide's update() to call.
    if (auto* simplified = dynamic_cast<SimplifiedPortraitSceneView*>(m_view.get()))
        simplified->update(m_interactive);
    else if (auto* proportions = dynamic_cast<PortraitProportionsSceneView*>(m_view.get()))
        proportions->update(m_interactive);
    m_updating = false;
    sceneChanged();
}

void HeadView::sceneChanged()
{
    updateTouchZone();
    // Idleness is compared before and after, so a burst of changes during one render signals once.
    // With an empty size the frame stays dirty and the item is not idle.
    const bool wasIdle = idle();
    m_dirty = true;
    if (!m_rendering)
        startRender();
    if (wasIdle != idle())
        Q_EMIT idleChanged();
}

QSize HeadView::pixelSize() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded to whole device pixels: 390 by 520 points at a ratio of 2 gives 780 by 1040.
    return QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
}

void HeadView::startRender()
{
    if (!m_view || !m_dirty)
        return;
    const QSize pixels = pixelSize();
    if (pixels.isEmpty())
        return; // drawn once laid out
    // Cleared before the copy is taken, so a later change sets it again and gets a frame of its
    // own.
    m_dirty = false;
    m_rendering = true;
    // The scene is copied here, as it is now; the copy is drawn on the item's thread.
    FrameJob job = m_view->frameJob(pixels, m_threads);
    const quint64 generation = ++m_generation;
    // The job captures the item itself, which is why the destructor must wait for the pool. The
    // queued call brings the result back to the item's thread, so the rendering flags need no
    // lock.
    m_pool.start([this, job = std::move(job), generation] {
        RenderedLayer layer = job.render();
        QMetaObject::invokeMethod(
            this, [this, layer = std::move(layer), generation] { frameRendered(layer, generation); }, Qt::QueuedConnection);
    });
}

void HeadView::frameRendered(const RenderedLayer& layer, quint64 generation)
{
    m_rendering = false;
    if (generation == m_generation) {
        m_layer = layer;
        m_layerGeneration = generation;
        m_layerChanged = true;
        update();
    }
    // Changes that came during the render are drawn now. This runs before the idle check, so idle
    // is not announced between two frames that follow each other.
    if (m_dirty)
        startRender();
    if (idle())
        Q_EMIT idleChanged();
}

// Qt Quick calls this on the render thread while the GUI thread is blocked, so members can be read
// and written directly. Signals are queued instead, to reach listeners on the item's own thread.
QSGNode* HeadView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_layer.image.isNull() || m_layer.frameSize.isEmpty()) {
        // Nothing drawn (the head is out of view): that is the frame on screen now.
        if (m_layerChanged) {
            m_layerChanged = false;
            m_generationOnScreen = m_layerGeneration;
            ++m_framesShown;
            QMetaObject::invokeMethod(this, &HeadView::frameShown, Qt::QueuedConnection);
        }
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its old texture when a new one is set. A fresh node has no texture, so
        // the layer is marked changed even if an earlier node had already shown it.
        node->setOwnsTexture(true);
        m_layerChanged = true;
    }
    if (m_layerChanged) {
        node->setTexture(window()->createTextureFromImage(m_layer.image, QQuickWindow::TextureHasAlphaChannel));
        m_layerChanged = false;
        m_generationOnScreen = m_layerGeneration;
        ++m_framesShown;
        QMetaObject::invokeMethod(this, &HeadView::frameShown, Qt::QueuedConnection);
    }
    // The layer is the drawn part of a frame made for the item's size then; it is stretched
    // with the item until the next frame comes.
    const double sx = width() / m_layer.frameSize.width(), sy = height() / m_layer.frameSize.height();
    // For example, a layer 200 wide at offset 100 in a frame 800 wide, shown in an item 400 wide,
    // has sx 0.5 and is placed at 50 with a width of 100.
    node->setRect(QRectF(m_layer.offset.x() * sx, m_layer.offset.y() * sy, m_layer.image.width() * sx,
                         m_layer.image.height() * sy));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

void HeadView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A pure move keeps the same frame; a new size needs the view resized and updated.
    if (newGeometry.size() != oldGeometry.size() && m_view) {
        m_view->setSize(newGeometry.size());
        modelChanged();
    }
}

void HeadView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && m_view)
        m_view->willMoveToWindow(value.window != nullptr);
    // The new window may have another pixel ratio, so a frame is asked for even if the model is
    // unchanged.
    if (change == ItemSceneChange && value.window)
        sceneChanged();
}

void HeadView::updateTouchZone()
{
    // Stays empty for the proportions guide or without a selected point. A centre of (100, 80)
    // with radius 20 gives a 40 by 40 square at (80, 60).
    QRectF zone;
    if (auto* simplified = dynamic_cast<SimplifiedPortraitSceneView*>(m_view.get()))
        if (const auto touch = simplified->touchZone())
            zone = QRectF(touch->centre.x() - touch->radius, touch->centre.y() - touch->radius, 2 * touch->radius,
                          2 * touch->radius);
    if (zone != m_touchZone) {
        m_touchZone = zone;
        Q_EMIT touchZoneChanged();
    }
}

bool HeadView::singleDragShouldBegin(QPointF press, bool isPencil) const
{
    return m_gestures && m_gestures->singleDragShouldBegin(press, isPencil);
}

void HeadView::singleDrag(Phase phase, QPointF press, QPointF point, bool isPencil)
{
    if (!m_gestures)
        return;
    // The first step reports the place pressed, since the pointer may have moved before the drag
    // was recognised. Pressed at (10, 10) and now at (14, 10), it begins at (10, 10) with a
    // translation of (4, 0).
    m_gestures->singleDrag(stateOf(phase), point - press, phase == Began ? press : point, isPencil);
    sceneChanged();
}

void HeadView::twoFingers(Phase phase, double scale, double rotationDegrees, QPointF pressCentroid, QPointF centroid)
{
    if (!m_gestures)
        return;
    // The engine takes radians, so a quarter turn of 90 degrees goes in as about 1.571.
    m_gestures->twoFingers(stateOf(phase), scale, rotationDegrees * M_PI / 180.0, centroid - pressCentroid);
    sceneChanged();
}

void HeadView::secondaryDrag(Phase phase, QPointF press, QPointF point)
{
    if (!m_gestures)
        return;
    m_gestures->secondaryDrag(stateOf(phase), point - press);
    sceneChanged();
}

void HeadView::wheel(QPoint angleDelta, int modifiers)
{
    if (!m_gestures)
        return;
    m_gestures->wheel(angleDelta, modifiers & Qt::ShiftModifier);
    sceneChanged();
}

void HeadView::tapped(QPointF point, int tapCount, bool isPencil)
{
    if (!m_gestures)
        return;
    // Exactly two taps reset the view; any other count is handled as a single tap. The clock and
    // timer start just when the rig reports a reset under way.
    if (tapCount == 2) {
        m_gestures->doubleTap();
        if (m_view->scene().rig.isResetting()) {
            m_resetClock.start();
            m_resetTimer.start();
        }
    } else {
        m_gestures->tap(point, isPencil);
    }
    sceneChanged();
}

void HeadView::advanceReset()
{
    // The time passed is the total since the reset began, not since the last tick: 250 ms in, it
    // is 0.25. The last step is still drawn after the timer stops.
    if (!m_view || !m_view->advanceAnimations(m_resetClock.elapsed() / 1000.0))
        m_resetTimer.stop();
    sceneChanged();
}

} // namespace quillmere::app
