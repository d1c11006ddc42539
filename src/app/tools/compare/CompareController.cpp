/*
 * Lays the artwork over the reference picture, turns drags, pinches and wheel steps into changes
 * of a working overlay, and has a map made of where the two pictures differ. The reduced artwork
 * and the map are each made on a one-thread pool. Every request takes a number, and its result is
 * posted back to the application's thread, where a result with an outdated number is not shown.
 * The overlay is a working copy of the document's placement: outside a gesture it is loaded again
 * when the two disagree. Changes to artwork, area, placement or value groups make the map
 * outdated.
 */
#include "tools/compare/CompareController.h"

#include "adjust/AlignedPlacement.h"
#include "editor/EditorSession.h"
#include "imaging/ArtworkDifferenceLayer.h"
#include "models/PictureFiles.h"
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
    // The pool is not deleted, so its destructor, which waits for tasks, does not run while
    // statics are torn down at exit; waitForWorkers() does the waiting instead.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

// The zoom factor for one wheel notch of 120 units.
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

// Holds a single entry. It is read by prepareArtwork() and written in a call posted to qApp, not
// on the worker, so it has no lock.
PreparedArtwork& lastPrepared()
{
    static PreparedArtwork prepared;
    return prepared;
}

// The difference maps: one at a time, a newer request makes the older one moot.
QThreadPool& differencesPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

// A gesture moves the overlay many times a second; the map is made again once it rests.
constexpr int differencesDelayMs = 200;

} // namespace

CompareController::CompareController(QObject* parent)
    : QObject(parent)
{
    m_differencesDelay.setSingleShot(true);
    // Starting the timer while it runs begins the wait anew, so a burst of changes ends in one
    // map.
    m_differencesDelay.setInterval(differencesDelayMs);
    connect(&m_differencesDelay, &QTimer::timeout, this, &CompareController::makeDifferences);
}

CompareController::~CompareController() = default;

void CompareController::waitForWorkers()
{
    // Only the work on the pools is waited for; results posted to qApp still need the event loop
    // to arrive.
    previewPool().waitForDone();
    differencesPool().waitForDone();
}

void CompareController::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    if (m_session) {
        // The signals come from four separate objects, so each needs its own disconnect, or
        // changes in the old document would still reach this controller.
        disconnect(m_session->document(), nullptr, this, nullptr);
        disconnect(m_session->document()->compareModel(), nullptr, this, nullptr);
        disconnect(m_session->document()->artworkComparePinchToZoomViewModel(), nullptr, this, nullptr);
        disconnect(m_session->document()->valuesModel(), nullptr, this, nullptr);
    }
    m_differences = QImage();
    m_differencesCurrent = false;
    // The raised number makes a map still in work outdated, and setting the delivered number equal
    // to it leaves none outstanding for the new session.
    m_differencesDelivered = ++m_differencesGeneration;
    m_session = session;
    m_overlay.reset();
    // These flags described gestures on the overlay just dropped; left set, they would keep
    // placementChanged() from loading the placement again.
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
        // While the map is hidden, changes only mark it outdated without starting the timer, so
        // turning it on has to make a missing or outdated map itself.
        connect(compare, &CompareModel::isShowingDifferencesChanged, this, [this] {
            Q_EMIT showingDifferencesChanged();
            if (isShowingDifferences() && !m_differencesCurrent)
                makeDifferences();
        });
        // Any of the five values can move the artwork, and one slot serves them all because it
        // compares the whole placement.
        PinchToZoomViewModel* placement = document->artworkComparePinchToZoomViewModel();
        for (auto signal : {&PinchToZoomViewModel::scaleChanged, &PinchToZoomViewModel::offsetChanged,
                            &PinchToZoomViewModel::widthScaleChanged, &PinchToZoomViewModel::heightScaleChanged,
                            &PinchToZoomViewModel::centerOffsetChanged})
            connect(placement, signal, this, &CompareController::placementChanged);
        connect(document->valuesModel(), &ValuesModel::handsChanged, this, &CompareController::differencesOutdated);
    }
    // Also called without a session, when it clears the artwork.
    prepareArtwork();
    Q_EMIT sessionChanged();
    Q_EMIT shownChanged();
    Q_EMIT opacityChanged();
    Q_EMIT geometryChanged();
    Q_EMIT showingDifferencesChanged();
    Q_EMIT differencesChanged();
}

void CompareController::setArea(QSizeF area)
{
    if (m_area == area)
        return;
    // The area enters both the overlay's rectangle and the mapping of artwork onto reference, so
    // the map is outdated too.
    m_area = area;
    Q_EMIT geometryChanged();
    differencesOutdated();
}

void CompareController::setInteractive(bool interactive)
{
    if (m_interactive == interactive)
        return;
    if (m_overlay) {
        // A resize in progress ends with the interaction, so no handle stays caught.
        if (const auto active = m_overlay->activeHandle())
            m_overlay->handleDragEnded(*active);
        // A drag or pinch is ended only if one has begun; the flags tell, as this class keeps them
        // itself.
        if (m_layerDragging)
            m_overlay->dragEnded();
        if (m_pinching)
            m_overlay->pinchEnded();
        m_overlay->setInteractive(interactive);
    }
    m_layerDragging = m_pinching = false;
    // Kept here as well as in the overlay, because setSession() and placementChanged() build new
    // overlays that must be given the same setting.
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
    // Uses the artwork's original size, not that of the reduced picture on show.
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
    // Two passes, the handles that are not corners first and then the corners, so corners come
    // last in the order.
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
    // The handle arrives as a plain number and is checked before the cast to ResizeHandle. A
    // translation that is infinite or not a number is ignored, as it would spread into the
    // placement.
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
    // While this is set, placementChanged() leaves the overlay alone, so a change in the document
    // cannot replace it in mid-drag.
    m_layerDragging = true;
    m_overlay->dragChanged(QSizeF(translation.x(), translation.y()));
    Q_EMIT geometryChanged();
}

void CompareController::dragEnded()
{
    // An end without a drag is ignored, for example when setInteractive() has already ended it.
    if (!m_overlay || !m_layerDragging)
        return;
    m_layerDragging = false;
    m_overlay->dragEnded();
}

void CompareController::pinchChanged(double magnification)
{
    // A factor of zero or less would make the artwork vanish or flip.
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
    // Ignored during a pinch, because the pinchEnded() below would end that pinch too.
    if (!m_overlay || m_pinching || angleDelta == 0 || !std::isfinite(angleDelta))
        return;
    // One notch is a whole small pinch, begun and ended at once. 120 gives 1.1, 240 gives 1.21 and
    // -120 gives about 0.91, so a notch in and a notch out multiply to 1; the finer steps of a
    // touchpad give parts of a notch.
    m_overlay->pinchChanged(std::pow(wheelStep, angleDelta / 120.0));
    m_overlay->pinchEnded();
    Q_EMIT geometryChanged();
}

void CompareController::prepareArtwork()
{
    // Raised before the early returns, so a preparation still in work cannot bring back an artwork
    // that has been cleared or replaced since.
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
    // A hit needs the same file and the same black and white setting; the picture is then set at
    // once, without the worker.
    if (prepared.path == *path && prepared.blackAndWhite == blackAndWhite && !prepared.picture.isNull()) {
        setArtwork(prepared.picture, QSizeF(prepared.sourceSize));
        return;
    }
    // The controller may be destroyed while the worker runs. The worker only carries this pointer
    // along; it is looked at in the posted call.
    QPointer<CompareController> receiver(this);
    const int maximumSide = ArtworkPreview::maximumSideForScreens();
    previewPool().start([receiver, generation, file = *path, blackAndWhite, maximumSide] {
        const ArtworkPreview::Result result = ArtworkPreview::make(std::nullopt, file, blackAndWhite, maximumSide);
        QMetaObject::invokeMethod(qApp, [receiver, generation, result, file, blackAndWhite] {
            // The result is remembered even if this controller is gone or has asked for something
            // newer, since another tab may want the same file.
            if (!result.picture.isNull())
                lastPrepared() = {file, blackAndWhite, result.picture, result.sourceSize};
            if (receiver)
                receiver->deliver(generation, result.picture, result.sourceSize);
        });
    });
}

void CompareController::deliver(quint64 generation, const QImage& picture, QSize sourceSize)
{
    // A newer request has been made, or the session has gone, since this one began.
    if (generation != m_generation || !m_session)
        return;
    if (picture.isNull()) {
        // The file could not be read back (a full disk when it was written): the document
        // may still hold the picture itself.
        const std::optional<QImage> inMemory = m_session->document()->artworkToCompareImage();
        // Made right here rather than on the worker. If the document holds no picture either, the
        // empty path gives a null result and setArtwork() clears the overlay.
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
    // Read before m_artwork changes, because isShown() depends on it; shownChanged is then sent
    // only when the answer differs.
    const bool wasShown = isShown();
    m_artwork = picture;
    m_artworkSize = picture.isNull() ? QSizeF() : sourceSize;
    Q_EMIT artworkChanged();
    Q_EMIT geometryChanged();
    if (wasShown != isShown())
        Q_EMIT shownChanged();
    differencesOutdated();
}

bool CompareController::isShowingDifferences() const
{
    return m_session && m_session->document()->compareModel()->isShowingDifferences();
}

QVariantList CompareController::differenceLegend() const
{
    // The colours are asked of ArtworkDifferences instead of being repeated here.
    const auto entry = [](QColor colour, const QString& text) {
        return QVariantMap{{QStringLiteral("colour"), colour}, {QStringLiteral("text"), text}};
    };
    return {
        entry(ArtworkDifferences::lighterColour(), tr("Artwork lighter")),
        entry(ArtworkDifferences::darkerColour(), tr("Artwork darker")),
        entry(ArtworkDifferences::referenceOutlineColour(), tr("Reference edge")),
        entry(ArtworkDifferences::artworkOutlineColour(), tr("Artwork edge")),
    };
}

void CompareController::placementChanged()
{
    // During a gesture the working copy is ahead of the document and must not be replaced.
    if (m_overlay && !m_overlay->activeHandle() && !m_layerDragging && !m_pinching) {
        // A fresh overlay is loaded from the document so that like is compared with like. If all
        // five values agree, the present overlay stays; if a change arrives as several signals,
        // each may load it again, and the last leaves both equal.
        const ResizableCompareImageOverlay loaded(*m_session->document()->artworkComparePinchToZoomViewModel());
        if (loaded.widthScale() != m_overlay->widthScale() || loaded.heightScale() != m_overlay->heightScale()
            || loaded.centerOffset() != m_overlay->centerOffset() || loaded.panOffset() != m_overlay->panOffset()
            || loaded.zoomScale() != m_overlay->zoomScale()) {
            m_overlay = std::make_unique<ResizableCompareImageOverlay>(
                *m_session->document()->artworkComparePinchToZoomViewModel());
            m_overlay->setInteractive(m_interactive);
            Q_EMIT geometryChanged();
        }
    }
    differencesOutdated();
}

void CompareController::differencesOutdated()
{
    m_differencesCurrent = false;
    // While hidden, the lowered flag is enough: the map is made when it is next turned on.
    if (isShowingDifferences())
        m_differencesDelay.start();
}

void CompareController::makeDifferences()
{
    // This may be called directly, without the timer; a wait still running would make the same map
    // twice.
    m_differencesDelay.stop();
    if (!m_session || m_artwork.isNull() || m_area.isEmpty())
        return;
    MainScreenViewModel& document = *m_session->document();
    const std::optional<QString> referencePath = document.imagePath();
    if (!referencePath)
        return;
    const quint64 generation = ++m_differencesGeneration;
    // Set at the start, not on delivery, so that a change arriving while the worker is busy can
    // lower it again and ask for another map.
    m_differencesCurrent = true;
    // From here until delivery the request's number is ahead of m_differencesDelivered, so
    // listeners are told already.
    Q_EMIT differencesChanged();
    // What the map is made from, read here; the pictures are read and compared on the worker.
    const PinchToZoomViewModel& record = *document.artworkComparePinchToZoomViewModel();
    // Plain values are taken out of the document's placement here, so the worker does not touch an
    // object that can change on this thread.
    struct Placement
    {
        double scale, widthScale, heightScale;
        SizeF offset, centerOffset;
    } placement{record.scale(), record.widthScale(), record.heightScale(), record.offset(), record.centerOffset()};
    const std::vector<double> limits = valueGroupLimits(document);
    QPointer<CompareController> receiver(this);
    // The reduced artwork goes along with the photo's original size: for a photo 4000 wide shown
    // as a copy 2000 wide, its pixels are scaled by 2 before the placement maps them onto the
    // reference.
    differencesPool().start([=, artwork = m_artwork, artworkSize = m_artworkSize, area = m_area,
                             file = *referencePath] {
        ArtworkDifferenceInputs inputs;
        inputs.reference = PictureFiles::read(file);
        inputs.artwork = artwork;
        inputs.groupLimits = limits;
        // A separate model, made and used on the worker alone, carries the copied values into
        // artworkToReference().
        PinchToZoomViewModel copy;
        copy.setScale(placement.scale);
        copy.setWidthScale(placement.widthScale);
        copy.setHeightScale(placement.heightScale);
        copy.setOffset(placement.offset);
        copy.setCenterOffset(placement.centerOffset);
        // The shown artwork is a reduced copy: its pixels are scaled to the photo's first.
        inputs.artworkToReference =
            QTransform::fromScale(artworkSize.width() / artwork.width(), artworkSize.height() / artwork.height())
            * artworkToReference(copy, QSizeF(inputs.reference.size()), area, artworkSize);
        const QImage map = differencesOf(inputs).picture;
        QMetaObject::invokeMethod(qApp, [receiver, generation, map] {
            // A newer map or another session has raised the number, so this map no longer fits
            // what is shown.
            if (!receiver || generation != receiver->m_differencesGeneration)
                return;
            // Recorded even when the map is null, so the request counts as answered; the previous
            // map then stays.
            receiver->m_differencesDelivered = generation;
            if (!map.isNull())
                receiver->m_differences = map;
            Q_EMIT receiver->differencesChanged();
        });
    });
}

} // namespace quillmere::app
