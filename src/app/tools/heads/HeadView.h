#pragma once

#include "editor/MainScreenController.h"
#include "head3d/SoftwareRenderer.h"
#include "models/MainScreenViewModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/qqml.h>

#include <memory>

namespace quillmere::head3d {
class HeadGestures;
class HeadSceneView;
} // namespace quillmere::head3d

namespace quillmere::app {

class DocumentObserver;

// One live 3D head guide over the picture: the engine's view of the guide, its frames
// rendered on a thread of the item's own and shown with a transparent background, and the
// pointer forwarded as the view's gestures. While nothing changes nothing is rendered; a
// change during a render is drawn right after it, from the scene as it is then, so the
// newest pose always wins and a frame never follows a newer one.
class HeadView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(Guide guide READ guide WRITE setGuide NOTIFY guideChanged FINAL)
    // The tab it is shown in, which says whether the guide takes the gestures now (its
    // control selected, unlocked and on).
    Q_PROPERTY(quillmere::app::MainScreenController* controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    Q_PROPERTY(bool interactive READ interactive NOTIFY interactiveChanged FINAL)
    // Threads a frame's rows are shared between.
    Q_PROPERTY(int threads READ threads WRITE setThreads NOTIFY threadsChanged FINAL)
    // Frames put on screen so far, and whether one is being made or waits to be.
    Q_PROPERTY(int framesShown READ framesShown NOTIFY frameShown FINAL)
    Q_PROPERTY(bool idle READ idle NOTIFY idleChanged FINAL)
    // The circle round the selected sculpt point (empty while there is none).
    Q_PROPERTY(QRectF touchZone READ touchZone NOTIFY touchZoneChanged FINAL)

public:
    enum Guide { Simplification, Proportions };
    Q_ENUM(Guide)
    enum Phase { Began, Changed, Ended, Cancelled };
    Q_ENUM(Phase)

    explicit HeadView(QQuickItem* parent = nullptr);
    ~HeadView() override;

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    Guide guide() const { return m_guide; }
    void setGuide(Guide guide);
    MainScreenController* controller() const { return m_controller; }
    void setController(MainScreenController* controller);
    bool interactive() const { return m_interactive; }
    int threads() const { return m_threads; }
    void setThreads(int threads);
    int framesShown() const { return m_framesShown; }
    bool idle() const { return !m_rendering && !m_dirty; }
    QRectF touchZone() const { return m_touchZone; }

    // The pointer, in the item's own points (mirrored with the picture, so a guide's
    // gestures follow the fingers on a flipped picture too). Each is one step of a handler.
    // One point dragged (a finger, the left mouse button, or a pen) from `press` to `point`.
    Q_INVOKABLE bool singleDragShouldBegin(QPointF press, bool isPencil) const;
    Q_INVOKABLE void singleDrag(quillmere::app::HeadView::Phase phase, QPointF press, QPointF point, bool isPencil);
    // Two fingers: the pinch's scale and turn (degrees, clockwise) so far, and where their
    // centroid was pressed and is now.
    Q_INVOKABLE void twoFingers(quillmere::app::HeadView::Phase phase, double scale, double rotationDegrees,
                                QPointF pressCentroid, QPointF centroid);
    // The right or middle mouse button dragged.
    Q_INVOKABLE void secondaryDrag(quillmere::app::HeadView::Phase phase, QPointF press, QPointF point);
    // A wheel step (Shift rolls instead of zooming).
    Q_INVOKABLE void wheel(QPoint angleDelta, int modifiers);
    // A tap, or the second tap of a double tap (`tapCount` 2).
    Q_INVOKABLE void tapped(QPointF point, int tapCount, bool isPencil);

    // The engine's view, for tests and benchmarks.
    head3d::HeadSceneView* sceneView() const { return m_view.get(); }
    // Frames are numbered when their scene is taken; the number of the one on screen. A
    // change shows once a frame numbered after it is on screen (the latency benchmark).
    quint64 framesTaken() const { return m_generation; }
    quint64 frameOnScreen() const { return m_generationOnScreen; }

Q_SIGNALS:
    void documentChanged();
    void guideChanged();
    void controllerChanged();
    void interactiveChanged();
    void threadsChanged();
    void frameShown();
    void idleChanged();
    void touchZoneChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void rebuild();
    void updateInteractive();
    void modelChanged();
    void sceneChanged();
    void startRender();
    void frameRendered(const head3d::RenderedLayer& layer, quint64 generation);
    void updateTouchZone();
    void advanceReset();
    QObject* guideModel() const;
    QSize pixelSize() const;

    QPointer<MainScreenViewModel> m_document;
    Guide m_guide = Simplification;
    QPointer<MainScreenController> m_controller;
    bool m_interactive = false;
    int m_threads = 2;
    std::unique_ptr<head3d::HeadSceneView> m_view;
    std::unique_ptr<head3d::HeadGestures> m_gestures;
    DocumentObserver* m_observer;
    bool m_updating = false;

    QThreadPool m_pool;
    quint64 m_generation = 0;
    bool m_rendering = false;
    bool m_dirty = false;
    head3d::RenderedLayer m_layer;
    quint64 m_layerGeneration = 0;
    quint64 m_generationOnScreen = 0;
    bool m_layerChanged = false;
    int m_framesShown = 0;

    QRectF m_touchZone;
    QTimer m_resetTimer;
    QElapsedTimer m_resetClock;
};

} // namespace quillmere::app
