#include "tools/compare/CompareController.h"

#include "editor/EditorSession.h"
#include "tools/compare/ArtworkPreview.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace quillmere::app {

namespace {

// One worker: preparing an artwork is rare, and a newer request makes the older one moot.
QThreadPool& previewPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

constexpr double wheelStep = 1.1;

// The artwork last made ready, by its file and black and white: each tab builds its own
// overlay, and switching tabs must not read and reduce the photo again.
struct PreparedArtwork
{
    QString path;
    bool blackAndWhite = false;
    QImage picture;
    QSize sourceSize;
};

PreparedArtwork& lastPrepared()
{
    static PreparedArtwork prepared;
    return prepared;
}

} // namespace

CompareController::CompareController(QObject* parent)
    : QObject(parent)
{
}

CompareController::~CompareController() = default;

void CompareController::waitForWorkers()
{
    previewPool().waitForDone();
}

void CompareController::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    if (m_session) {
        disconnect(m_session->document(), nullptr, this, nullptr);
        disconnect(m_session->document()->compareModel(), nullptr, this, nullptr);
    }
    m_session = session;
    m_overlay.reset();
    m_layerDragging = m_pinching = false;
    if (session) {
        MainScreenViewModel* document = session->document();
        // The working copy of the placement, loaded once while the overlay is up.
        m_overlay = std::make_unique<ResizableCompareImageOverlay>(*document->artworkComparePinchToZoomViewModel());
        m_overlay->setInteractive(m_interactive);
        CompareModel* compare = document->compareModel();
        // Queued: the name changes before the new artwork's file is written.
        connect(document, &MainScreenViewModel::artworkFileNameChanged, this, &CompareController::prepareArtwork,
                Qt::QueuedConnection);
        connect(compare, &CompareModel::isBlackAndWhiteChanged, this, &CompareController::prepareArtwork,
                Qt::QueuedConnection);
        connect(compare, &CompareModel::isEnabledChanged, this, &CompareController::shownChanged);
        connect(compare, &CompareModel::artworkOpacityChanged, this, &CompareController::opacityChanged);
    }
    prepareArtwork();
    Q_EMIT sessionChanged();
    Q_EMIT shownChanged();
    Q_EMIT opacityChanged();
    Q_EMIT geometryChanged();
}

void CompareController::setArea(QSizeF area)
{
    if (m_area == area)
        return;
    m_area = area;
    Q_EMIT geometryChanged();
}

void CompareController::setInteractive(bool interactive)
{
    if (m_interactive == interactive)
        return;
    if (m_overlay) {
        // A resize in progress ends with the interaction, so no handle stays caught.
        if (const auto active = m_overlay->activeHandle())
            m_overlay->handleDragEnded(*active);
        if (m_layerDragging)
            m_overlay->dragEnded();
        if (m_pinching)
            m_overlay->pinchEnded();
        m_overlay->setInteractive(interactive);
    }
    m_layerDragging = m_pinching = false;
    m_interactive = interactive;
    Q_EMIT interactiveChanged();
    Q_EMIT geometryChanged();
}

bool CompareController::isShown() const
{
    return m_session && m_session->document()->compareModel()->isEnabled() && !m_artwork.isNull();
}

double CompareController::opacity() const
{
    return m_session ? std::clamp(m_session->document()->compareModel()->artworkOpacity(), 0.0, 1.0) : 0.0;
}

QRectF CompareController::overlayRect() const
{
    return m_overlay ? m_overlay->overlayRect(m_area, m_artworkSize) : QRectF();
}

QPointF CompareController::panOffset() const
{
    if (!m_overlay)
        return {0, 0};
    return {m_overlay->panOffset().width(), m_overlay->panOffset().height()};
}

QList<QPointF> CompareController::handlePoints() const
{
    const QRectF rect = overlayRect();
    QList<QPointF> points;
    for (ResizeHandle handle : CompareOverlayGeometry::handles)
        points.push_back(CompareOverlayGeometry::handlePoint(rect, handle));
    return points;
}

QList<int> CompareController::handleStackOrder() const
{
    QList<int> order;
    for (bool corners : {false, true})
        for (ResizeHandle handle : CompareOverlayGeometry::handles)
            if (CompareOverlayGeometry::isCorner(handle) == corners)
                order.push_back(int(handle));
    return order;
}

int CompareController::activeHandle() const
{
    return m_overlay && m_overlay->activeHandle() ? int(*m_overlay->activeHandle()) : -1;
}

void CompareController::handleDragChanged(int handle, QPointF translation)
{
    if (!m_overlay || handle < 0 || handle >= int(CompareOverlayGeometry::handles.size())
        || !std::isfinite(translation.x()) || !std::isfinite(translation.y()))
        return;
    m_overlay->handleDragChanged(ResizeHandle(handle), QSizeF(translation.x(), translation.y()), m_area,
                                 m_artworkSize);
    Q_EMIT geometryChanged();
}

void CompareController::handleDragEnded(int handle)
{
    if (!m_overlay || handle < 0 || handle >= int(CompareOverlayGeometry::handles.size()))
        return;
    m_overlay->handleDragEnded(ResizeHandle(handle));
    Q_EMIT geometryChanged();
}

void CompareController::dragChanged(QPointF translation)
{
    if (!m_overlay || !std::isfinite(translation.x()) || !std::isfinite(translation.y()))
        return;
    m_layerDragging = true;
    m_overlay->dragChanged(QSizeF(translation.x(), translation.y()));
    Q_EMIT geometryChanged();
}

void CompareController::dragEnded()
{
    if (!m_overlay || !m_layerDragging)
        return;
    m_layerDragging = false;
    m_overlay->dragEnded();
}

void CompareController::pinchChanged(double magnification)
{
    if (!m_overlay || !std::isfinite(magnification) || magnification <= 0)
        return;
    m_pinching = true;
    m_overlay->pinchChanged(magnification);
    Q_EMIT geometryChanged();
}

void CompareController::pinchEnded()
{
    if (!m_overlay || !m_pinching)
        return;
    m_pinching = false;
    m_overlay->pinchEnded();
}

void CompareController::wheelZoom(double angleDelta)
{
    if (!m_overlay || m_pinching || angleDelta == 0 || !std::isfinite(angleDelta))
        return;
    m_overlay->pinchChanged(std::pow(wheelStep, angleDelta / 120.0));
    m_overlay->pinchEnded();
    Q_EMIT geometryChanged();
}

void CompareController::prepareArtwork()
{
    const quint64 generation = ++m_generation;
    if (!m_session) {
        setArtwork(QImage(), QSizeF());
        return;
    }
    MainScreenViewModel* document = m_session->document();
    const std::optional<QString> name = document->artworkFileName();
    const std::optional<QString> path = name ? document->folders().documentFile(*name) : std::nullopt;
    if (!path) {
        setArtwork(QImage(), QSizeF());
        return;
    }
    const bool blackAndWhite = document->compareModel()->isBlackAndWhite();
    const PreparedArtwork& prepared = lastPrepared();
    if (prepared.path == *path && prepared.blackAndWhite == blackAndWhite && !prepared.picture.isNull()) {
        setArtwork(prepared.picture, QSizeF(prepared.sourceSize));
        return;
    }
    QPointer<CompareController> receiver(this);
    const int maximumSide = ArtworkPreview::maximumSideForScreens();
    previewPool().start([receiver, generation, file = *path, blackAndWhite, maximumSide] {
        const ArtworkPreview::Result result = ArtworkPreview::make(std::nullopt, file, blackAndWhite, maximumSide);
        QMetaObject::invokeMethod(qApp, [receiver, generation, result, file, blackAndWhite] {
            if (!result.picture.isNull())
                lastPrepared() = {file, blackAndWhite, result.picture, result.sourceSize};
            if (receiver)
                receiver->deliver(generation, result.picture, result.sourceSize);
        });
    });
}

void CompareController::deliver(quint64 generation, const QImage& picture, QSize sourceSize)
{
    if (generation != m_generation || !m_session)
        return;
    if (picture.isNull()) {
        // The file could not be read back (a full disk when it was written): the document
        // may still hold the picture itself.
        const std::optional<QImage> inMemory = m_session->document()->artworkToCompareImage();
        const ArtworkPreview::Result result =
            ArtworkPreview::make(inMemory, QString(), m_session->document()->compareModel()->isBlackAndWhite(),
                                 ArtworkPreview::maximumSideForScreens());
        setArtwork(result.picture, QSizeF(result.sourceSize));
        return;
    }
    setArtwork(picture, QSizeF(sourceSize));
}

void CompareController::setArtwork(const QImage& picture, QSizeF sourceSize)
{
    const bool wasShown = isShown();
    m_artwork = picture;
    m_artworkSize = picture.isNull() ? QSizeF() : sourceSize;
    Q_EMIT artworkChanged();
    Q_EMIT geometryChanged();
    if (wasShown != isShown())
        Q_EMIT shownChanged();
}

} // namespace quillmere::app
