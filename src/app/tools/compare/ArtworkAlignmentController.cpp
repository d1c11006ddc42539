/*
 * Fits the artwork onto the reference picture, and can then straighten it or undo that, with the
 * slow work on a worker thread. align and straighten read what they need from the session, start a
 * job and return; the job posts its result to the application's thread, where aligned or
 * straightened changes the document. m_generation ties a result to the request that asked for it,
 * and m_found keeps the last fit, which straighten depends on. An alignment therefore has to
 * succeed before straightening is possible.
 */
#include "tools/compare/ArtworkAlignmentController.h"

#include "adjust/ArtworkAlignment.h"
#include "imaging/StraightenArtwork.h"
#include "models/PictureFiles.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace quillmere::app {

namespace {

// Its own worker, so an alignment never waits behind the overlay's preview or the pipeline;
// OpenCV spreads the matching over the cores inside it.
QThreadPool& alignmentPool()
{
    // The pool is never deleted, because its destructor would wait for a running job while the
    // process is shutting down. One thread also means jobs run one after another.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

constexpr int progressDelayMs = 500;

} // namespace

ArtworkAlignmentController::ArtworkAlignmentController(QObject* parent)
    : QObject(parent)
{
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(progressDelayMs);
    // Work that ends within 500 ms never shows progress, which avoids a flicker. busyChanged
    // announces this second flag too.
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        if (m_busy && !m_showsProgress) {
            m_showsProgress = true;
            Q_EMIT busyChanged();
        }
    });
}

ArtworkAlignmentController::~ArtworkAlignmentController() = default;

// Blocks until running and queued jobs are done. Their results are only posted by then, and still
// need the event loop to arrive.
void ArtworkAlignmentController::waitForWorkers()
{
    alignmentPool().waitForDone();
}

void ArtworkAlignmentController::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    // Without this the old document would go on sending changes here after the switch.
    if (m_session) {
        disconnect(m_session->document(), nullptr, this, nullptr);
        disconnect(m_session->document()->compareModel(), nullptr, this, nullptr);
    }
    m_session = session;
    // Disowns any job still running for the old session. This and the session change come before
    // setBusy and setMessage, whose signals may make listeners read the state at once.
    ++m_generation;
    m_found.reset();
    setBusy(false);
    setMessage(QString());
    if (session) {
        // A new artwork makes the last fit and its line moot.
        connect(session->document(), &MainScreenViewModel::artworkFileNameChanged, this, [this] {
            if (m_found && m_found->artworkFile != artworkPath().value_or(QString()))
                m_found.reset();
            Q_EMIT stateChanged();
        });
        connect(session->document()->compareModel(), &CompareModel::originalArtworkFileNameChanged, this,
                &ArtworkAlignmentController::stateChanged);
    }
    Q_EMIT sessionChanged();
    Q_EMIT stateChanged();
}

// The fit must belong to the current artwork file, since its homography describes that picture
// alone.
bool ArtworkAlignmentController::canStraighten() const
{
    return !m_busy && m_found && m_found->alignment.needsStraightening
           && m_found->artworkFile == artworkPath().value_or(QString());
}

bool ArtworkAlignmentController::canUndoStraighten() const
{
    return !m_busy && m_session && ArtworkAlignmentActions::canUndoStraighten(*m_session->document());
}

std::optional<QString> ArtworkAlignmentController::artworkPath() const
{
    if (!m_session)
        return std::nullopt;
    const MainScreenViewModel& document = *m_session->document();
    const std::optional<QString> name = document.artworkFileName();
    return name ? document.folders().documentFile(*name) : std::nullopt;
}

// Each call with true restarts the delay. m_showsProgress may be true only while m_busy is, so
// going idle clears both before the signals go out.
void ArtworkAlignmentController::setBusy(bool busy)
{
    if (busy)
        m_progressDelay.start();
    else
        m_progressDelay.stop();
    if (m_busy == busy && (busy || !m_showsProgress))
        return;
    m_busy = busy;
    if (!busy)
        m_showsProgress = false;
    Q_EMIT busyChanged();
    Q_EMIT stateChanged();
}

void ArtworkAlignmentController::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

void ArtworkAlignmentController::align()
{
    const std::optional<QString> artwork = artworkPath();
    const std::optional<QString> reference = m_session ? m_session->document()->imagePath() : std::nullopt;
    if (m_busy || !artwork || !reference)
        return;
    // If this takes number 7 and a session change then raises the counter to 8, the result tagged
    // 7 is dropped when it arrives.
    const quint64 generation = ++m_generation;
    setMessage(QString());
    setBusy(true);
    // The controller may be deleted while the job runs. The worker only carries this pointer
    // along; it is tested on the application's thread, just before use.
    QPointer<ArtworkAlignmentController> receiver(this);
    alignmentPool().start([receiver, generation, artworkFile = *artwork, referenceFile = *reference] {
        const QImage referencePicture = PictureFiles::read(referenceFile);
        const QImage artworkPicture = PictureFiles::read(artworkFile);
        const AlignmentResult result = alignArtwork(referencePicture, artworkPicture);
        // Called from the worker, this queues the lambda for qApp's thread, so the document is not
        // touched from the worker.
        QMetaObject::invokeMethod(qApp, [=, referenceSize = referencePicture.size(), artworkSize = artworkPicture.size()] {
            if (receiver)
                receiver->aligned(generation, result, referenceSize, artworkSize, artworkFile);
        });
    });
}

void ArtworkAlignmentController::aligned(quint64 generation, const AlignmentResult& result, QSize referenceSize,
                                         QSize artworkSize, const QString& artworkFile)
{
    // A stale result leaves before setBusy, because the busy state may by now belong to a newer
    // job.
    if (generation != m_generation || !m_session)
        return;
    setBusy(false);
    // The artwork changed while it was being matched: this fit is not its.
    if (artworkFile != artworkPath().value_or(QString()))
        return;
    if (!result.alignment) {
        setMessage(result.failure);
        return;
    }
    ArtworkAlignmentActions::applyAlignment(*m_session->document(), *result.alignment, QSizeF(referenceSize),
                                            QSizeF(artworkSize));
    // Kept even when no straightening is needed; canStraighten checks that flag itself.
    m_found = Found{artworkFile, *result.alignment};
    setMessage(result.alignment->needsStraightening
                   ? tr("Aligned. The photo was taken at an angle: straighten it to line up everywhere.")
                   : tr("Aligned."));
    // setBusy sent this signal before m_found was filled, so canStraighten has to be announced
    // again.
    Q_EMIT stateChanged();
}

void ArtworkAlignmentController::straighten()
{
    const std::optional<QString> reference = m_session ? m_session->document()->imagePath() : std::nullopt;
    if (!canStraighten() || !reference)
        return;
    const quint64 generation = ++m_generation;
    setBusy(true);
    QPointer<ArtworkAlignmentController> receiver(this);
    // The fit is copied into the job, so m_found may be reset meanwhile. The reference is read
    // only for its size.
    alignmentPool().start([receiver, generation, found = *m_found, referenceFile = *reference] {
        const QSize referenceSize = PictureFiles::read(referenceFile).size();
        const QImage picture =
            straightenArtwork(PictureFiles::read(found.artworkFile), found.alignment.homography, referenceSize);
        QMetaObject::invokeMethod(qApp, [=] {
            if (receiver)
                receiver->straightened(generation, picture);
        });
    });
}

void ArtworkAlignmentController::straightened(quint64 generation, const QImage& picture)
{
    if (generation != m_generation || !m_session)
        return;
    setBusy(false);
    // On failure m_found stays, so the same fit can be tried again.
    if (picture.isNull() || !ArtworkAlignmentActions::storeStraightened(*m_session->document(), picture)) {
        setMessage(tr("The photo could not be straightened: nothing was changed."));
        return;
    }
    // The fit described the picture before straightening and must not be applied a second time.
    m_found.reset();
    setMessage(tr("Straightened. The photo as taken is kept."));
    Q_EMIT stateChanged();
}

void ArtworkAlignmentController::undoStraighten()
{
    if (!canUndoStraighten())
        return;
    ++m_generation;
    ArtworkAlignmentActions::undoStraighten(*m_session->document());
    // Dropped before align, which may return early when there is no reference and would then leave
    // an outdated fit.
    m_found.reset();
    setMessage(QString());
    Q_EMIT stateChanged();
    // The photo as taken goes back where it lies on the reference.
    align();
}

} // namespace quillmere::app
