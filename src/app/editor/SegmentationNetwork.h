#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace quillmere::app {

// The background-removal network as the application pays for it: read and warmed only when
// a painter is about to remove a background (the control selected, or a document opened
// with removal on and no mask kept), let go after some minutes unused, and, while it loads,
// a progress and a line of text for the screens. One per process, like the network.
class SegmentationNetwork : public QObject
{
    Q_OBJECT

public:
    static SegmentationNetwork& instance();

    // Starts reading and warming the network off the interface thread, unless it is ready
    // or on its way.
    void prepare();

    bool loading() const { return m_loading; }
    // How far the loading is, 0…1: the time since it began over the time the last one took
    // (the network reports no steps), held below 1 until it is done.
    double progress() const;
    // "Loading background removal… 40 %" while loading, else empty.
    QString statusText() const;

    // Unused this long, the network is let go; checked every quarter of it.
    static constexpr int defaultReleaseAfterMs = 5 * 60 * 1000;
    void setReleaseAfter(int ms);

Q_SIGNALS:
    // Loading began or ended, or the progress moved on.
    void changed();

private:
    SegmentationNetwork();
    void finished();
    void checkRelease();

    bool m_loading = false;
    QElapsedTimer m_clock;
    // How long the last loading took; a first guess before any.
    qint64 m_expectedMs = 6000;
    QTimer m_progressTick;
    QTimer m_releaseCheck;
    int m_releaseAfterMs = defaultReleaseAfterMs;
};

} // namespace quillmere::app
