/*
 * Runs a face fit on a worker thread and applies its outcome on the object's own thread. Starting
 * a fit copies what it needs from the document into a job; when the watcher reports the end, the
 * result is applied only if document and guide are still those it was started for. The faces found
 * are kept with the job, so stepping to the next one fits again without another search. Changing
 * document or guide forgets them.
 */
#include "tools/heads/FaceFitController.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quillmere::app {

FaceFitController::FaceFitController(QObject* parent)
    : QObject(parent)
{
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(busyDelayMs);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] { setBusy(m_running); });
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &FaceFitController::fitFinished);
}

FaceFitController::~FaceFitController()
{
    // A fit still running keeps only its own copies; let it end before the watcher goes.
    m_watcher.waitForFinished();
}

void FaceFitController::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    ++m_generation; // a fit still running was for the other document
    forgetFaces();
    setMessage({});
    Q_EMIT documentChanged();
}

void FaceFitController::setGuide(Guide guide)
{
    if (m_guide == guide)
        return;
    m_guide = guide;
    // Makes a running fit's result stale, since it was computed for the other guide. The fit
    // itself is not cancelled, and `fitToFace` does nothing until it has ended.
    ++m_generation;
    forgetFaces();
    Q_EMIT guideChanged();
}

facefit::HeadGuide FaceFitController::headGuide() const
{
    return m_guide == Simplification ? facefit::HeadGuide::simplification : facefit::HeadGuide::proportions;
}

bool FaceFitController::hasNextFace() const
{
    // The index counts from 0: with three faces, index 1 gives 2 < 3 and offers another, while
    // index 2 gives 3 < 3 and does not.
    return !m_running && m_faceIndex + 1 < int(m_faces.size());
}

QString FaceFitController::faceText() const
{
    if (m_faces.size() < 2)
        return {};
    return tr("Face %1 of %2").arg(m_faceIndex + 1).arg(m_faces.size());
}

void FaceFitController::fitToFace()
{
    if (!m_document || m_running)
        return;
    facefit::FaceFitJob job = facefit::FaceFitJob::from(*m_document, headGuide());
    m_runningGeneration = m_generation;
    setMessage({});
    setRunning(true);
    m_busyTimer.start();
    // The picture is read, searched and fitted on a worker; only the result comes back.
    m_watcher.setFuture(QtConcurrent::run([job] {
        // The captured job is const inside the lambda, so a local copy is made that can run and
        // then be moved into the outcome.
        facefit::FaceFitJob own = job;
        facefit::FaceFitResult result = own.run(0);
        return Outcome{std::move(own), std::move(result)};
    }));
}

void FaceFitController::fitFinished()
{
    // Stopped first, so that a fit ending within the delay never turns `busy` on.
    m_busyTimer.stop();
    setRunning(false);
    setBusy(false);
    const QFuture<Outcome> future = m_watcher.future();
    // A fit started at generation 4 is dropped if a change of guide has since raised the count to
    // 5.
    if (future.resultCount() == 0 || m_runningGeneration != m_generation || !m_document)
        return;
    const Outcome& outcome = future.result();
    m_job = outcome.job;
    show(outcome.result);
}

void FaceFitController::nextFace()
{
    if (!m_document || !hasNextFace() || !m_job)
        return;
    // The crop or the focal length may have changed since the faces were found: take them
    // anew, with the picture already read.
    facefit::FaceFitJob job = facefit::FaceFitJob::from(*m_document, headGuide());
    job.setPicture(m_job->picture());
    m_job = job;
    show(m_job->fitFace(m_faces, m_faceIndex + 1));
}

void FaceFitController::show(const facefit::FaceFitResult& result)
{
    if (result.fit) {
        facefit::applyFit(*m_document, headGuide(), *result.fit);
        m_faces = result.faces;
        m_faceIndex = result.faceIndex;
        setMessage({});
    } else {
        // A failed fit also ends the stepping through faces, because the list and the job are
        // cleared together.
        forgetFaces();
        setMessage(result.message);
    }
    Q_EMIT facesChanged();
    Q_EMIT finished();
}

void FaceFitController::forgetFaces()
{
    m_job.reset();
    m_faces.clear();
    m_faceIndex = 0;
    Q_EMIT facesChanged();
}

void FaceFitController::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    // `hasNextFace` also depends on the running state, so its signal has to follow here.
    Q_EMIT facesChanged();
}

void FaceFitController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void FaceFitController::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

} // namespace quillmere::app
