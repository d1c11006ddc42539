#include "editor/SegmentationNetwork.h"

#include "imaging/ForegroundSegmenter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <malloc.h>

#include <algorithm>
#include <chrono>

namespace quillmere::app {

SegmentationNetwork& SegmentationNetwork::instance()
{
    static auto* network = new SegmentationNetwork;
    return *network;
}

SegmentationNetwork::SegmentationNetwork()
{
    m_progressTick.setInterval(200);
    connect(&m_progressTick, &QTimer::timeout, this, &SegmentationNetwork::changed);
    // Always on, whoever loaded the network (a render may, without `prepare`): a check
    // takes no time and never waits for a run.
    connect(&m_releaseCheck, &QTimer::timeout, this, &SegmentationNetwork::checkRelease);
    m_releaseCheck.start(m_releaseAfterMs / 4);
}

void SegmentationNetwork::prepare()
{
    if (m_loading || ForegroundSegmenter::shared().isReadyOrBusy())
        return;
    m_loading = true;
    m_clock.start();
    m_progressTick.start();
    Q_EMIT changed();
    QThreadPool::globalInstance()->start([] {
        ForegroundSegmenter::shared().preload();
        QMetaObject::invokeMethod(&SegmentationNetwork::instance(), &SegmentationNetwork::finished,
                                  Qt::QueuedConnection);
    });
}

void SegmentationNetwork::finished()
{
    m_expectedMs = std::max<qint64>(m_clock.elapsed(), 500);
    m_loading = false;
    m_progressTick.stop();
    Q_EMIT changed();
}

double SegmentationNetwork::progress() const
{
    if (!m_loading)
        return 0;
    return std::min(0.95, double(m_clock.elapsed()) / double(m_expectedMs));
}

QString SegmentationNetwork::statusText() const
{
    if (!m_loading)
        return {};
    return tr("Loading background removal… %1 %").arg(int(progress() * 100));
}

void SegmentationNetwork::setReleaseAfter(int ms)
{
    m_releaseAfterMs = std::max(ms, 1);
    m_releaseCheck.start(std::max(m_releaseAfterMs / 4, 50));
}

void SegmentationNetwork::checkRelease()
{
    if (m_loading)
        return;
    // Taken under the segmenter's lock, so a removal running now keeps its network; the
    // network's memory goes back to the system with it.
    if (ForegroundSegmenter::shared().releaseIfIdle(std::chrono::milliseconds(m_releaseAfterMs)))
        malloc_trim(0);
}

} // namespace quillmere::app
