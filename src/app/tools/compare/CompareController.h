#pragma once

#include "adjust/ResizableCompareImageOverlay.h"
#include "editor/EditorSession.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <memory>
#include <optional>

namespace quillmere::app {

// The artwork overlay of one picture area: the photo of the painter's artwork over the
// reference, its frame with eight handles, and the gestures that resize, move and zoom it.
// The rules are the engine's `ResizableCompareImageOverlay`; every change is written to the
// document's placement record at once. QML only lays the items at the rectangles given here
// and forwards the pointer.
//
// The artwork is read and reduced once on a worker thread (again only when the artwork or
// its black and white changes): a gesture moves items, it never touches pixels.
class CompareController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::EditorSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    // The picture area the overlay lies in (points, before the flips).
    Q_PROPERTY(QSizeF area READ area WRITE setArea NOTIFY geometryChanged FINAL)
    // Whether the overlay takes the pointer: the compare tab is shown and has an artwork.
    // Turning this off ends a resize in progress.
    Q_PROPERTY(bool interactive READ isInteractive WRITE setInteractive NOTIFY interactiveChanged FINAL)
    // Comparison is on and the artwork is ready to show.
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QImage artwork READ artwork NOTIFY artworkChanged FINAL)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged FINAL)
    // The artwork's rectangle in the layer; the layer is then zoomed about the area's centre
    // by `zoomScale` and moved by `panOffset`.
    Q_PROPERTY(QRectF overlayRect READ overlayRect NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double zoomScale READ zoomScale NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QPointF panOffset READ panOffset NOTIFY geometryChanged FINAL)
    // The eight handle points in the layer, in frame order (top-left, top, top-right, right,
    // bottom-right, bottom, bottom-left, left).
    Q_PROPERTY(QList<QPointF> handlePoints READ handlePoints NOTIFY geometryChanged FINAL)
    // The order to lay the handles in: edges first, so the corners lie over them.
    Q_PROPERTY(QList<int> handleStackOrder READ handleStackOrder CONSTANT FINAL)
    // The handle being dragged, or -1.
    Q_PROPERTY(int activeHandle READ activeHandle NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QColor frameColor READ frameColor CONSTANT FINAL)
    Q_PROPERTY(double strokeWidth READ strokeWidth CONSTANT FINAL)
    Q_PROPERTY(double visibleHandleSize READ visibleHandleSize CONSTANT FINAL)
    Q_PROPERTY(double touchTargetSize READ touchTargetSize CONSTANT FINAL)
    // "Show Differences": the overlay shows where the artwork departs from the reference
    // instead of the photo.
    Q_PROPERTY(bool showingDifferences READ isShowingDifferences NOTIFY showingDifferencesChanged FINAL)
    // The difference map over the whole picture area (the reference's frame); the last one
    // made stays while a newer one is being made, and while the differences are off, so
    // turning them on again shows it at once.
    Q_PROPERTY(QImage differences READ differences NOTIFY differencesChanged FINAL)
    Q_PROPERTY(bool makingDifferences READ isMakingDifferences NOTIFY differencesChanged FINAL)
    // The map's legend: a list of {colour, text}.
    Q_PROPERTY(QVariantList differenceLegend READ differenceLegend CONSTANT FINAL)

public:
    explicit CompareController(QObject* parent = nullptr);
    ~CompareController() override;

    EditorSession* session() const { return m_session; }
    void setSession(EditorSession* session);
    QSizeF area() const { return m_area; }
    void setArea(QSizeF area);
    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);

    bool isShown() const;
    QImage artwork() const { return m_artwork; }
    // The artwork's own size (its proportions place the overlay); empty without one.
    QSizeF artworkSize() const { return m_artworkSize; }
    double opacity() const;
    QRectF overlayRect() const;
    double zoomScale() const { return m_overlay ? m_overlay->zoomScale() : 1.0; }
    QPointF panOffset() const;
    QList<QPointF> handlePoints() const;
    QList<int> handleStackOrder() const;
    int activeHandle() const;
    QColor frameColor() const { return QColor(10, 132, 255); }
    double strokeWidth() const { return CompareOverlayGeometry::strokeWidth; }
    double visibleHandleSize() const { return CompareOverlayGeometry::visibleHandleSize; }
    double touchTargetSize() const { return CompareOverlayGeometry::touchTargetSize; }
    bool isShowingDifferences() const;
    QImage differences() const { return m_differences; }
    bool isMakingDifferences() const { return m_differencesGeneration != m_differencesDelivered; }
    QVariantList differenceLegend() const;

    // A handle's drag: `translation` since it began, in the area's points.
    Q_INVOKABLE void handleDragChanged(int handle, QPointF translation);
    Q_INVOKABLE void handleDragEnded(int handle);
    // The layer's drag (area points) and pinch (magnification since it began).
    Q_INVOKABLE void dragChanged(QPointF translation);
    Q_INVOKABLE void dragEnded();
    Q_INVOKABLE void pinchChanged(double magnification);
    Q_INVOKABLE void pinchEnded();
    // Ctrl + wheel: a pinch that ends at once, one step per notch.
    Q_INVOKABLE void wheelZoom(double angleDelta);

    // Waits for artwork being prepared, if any (tests and the end of the program).
    static void waitForWorkers();

Q_SIGNALS:
    void sessionChanged();
    void geometryChanged();
    void interactiveChanged();
    void shownChanged();
    void artworkChanged();
    void opacityChanged();
    void showingDifferencesChanged();
    void differencesChanged();

private:
    // The placement record changed from outside the overlay (an alignment): the working copy
    // is loaded again, unless a gesture of the overlay's own is writing it.
    void placementChanged();
    // The map no longer matches the artwork, its placement or the value groups.
    void differencesOutdated();
    void makeDifferences();
    void prepareArtwork();
    void deliver(quint64 generation, const QImage& picture, QSize sourceSize);
    void setArtwork(const QImage& picture, QSizeF sourceSize);

    QPointer<EditorSession> m_session;
    std::unique_ptr<ResizableCompareImageOverlay> m_overlay;
    QSizeF m_area;
    bool m_interactive = false;
    QImage m_artwork;
    QSizeF m_artworkSize;
    quint64 m_generation = 0;
    bool m_layerDragging = false;
    bool m_pinching = false;
    QImage m_differences;
    bool m_differencesCurrent = false;
    quint64 m_differencesGeneration = 0;
    quint64 m_differencesDelivered = 0;
    QTimer m_differencesDelay;
};

} // namespace quillmere::app
