#pragma once

// What the benchmarks that drive the application window share: the offscreen platform, the
// application started with its window shown, finding and clicking an item, waiting on a
// condition while the event loop runs, the process's memory and CPU time, and printing a
// latency distribution.
//
// On the offscreen platform a window repaints on a timer (about 16 ms unless
// QT_QPA_UPDATE_IDLE_TIME says otherwise), so every figure to a frame on screen includes
// that wait.

#include "BenchPictures.h"
#include "shell/AppInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace quillmere::bench {

// Before the QGuiApplication is made: no display, the software renderer.
inline void useOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

// A photo-like picture of the size, written as JPEG.
inline bool writePhoto(const QString& path, cv::Size size, int quality = 95)
{
    const cv::Mat pixels = photoLikePicture(size);
    return QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888)
        .save(path, "JPG", quality);
}

// The application on the documents folder, its window shown at `size` and exposed; nothing
// (and the reason printed) when it cannot start.
inline std::unique_ptr<app::AppInstance> startApplication(const QString& dataDir, QSize size = QSize(1200, 900))
{
    LaunchOptions options;
    options.dataDir = dataDir;
    auto instance = std::make_unique<app::AppInstance>(options);
    if (const auto error = instance->start()) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return nullptr;
    }
    QQuickWindow* window = instance->window();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return nullptr;
    }
    return instance;
}

// The first visible item of that name (hidden screens keep items of the same names, such
// as the gallery's settings button behind an open document).
inline QQuickItem* find(QQuickItem* root, const QString& name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = find(child, name))
            return found;
    return nullptr;
}

// The visible item of that name nearest to `from`: in its own subtree, else in its parent's,
// and so on up (each tab and panel keeps items of the same names, such as "onButton").
inline QQuickItem* findNear(QQuickItem* from, const QString& name)
{
    QQuickItem* found = nullptr;
    for (QQuickItem* around = from; around && !found; around = around->parentItem())
        found = find(around, name);
    return found;
}

inline bool waitFor(const std::function<bool()>& done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// The visible item once it has a size, or nothing after `ms`.
inline QQuickItem* waitForItem(QQuickWindow* window, const QString& name, int ms = 10000)
{
    QQuickItem* item = nullptr;
    waitFor([&] { return (item = find(window->contentItem(), name)) && item->width() > 0; }, ms);
    return item;
}

// Waits until the item has stood still for three polls 50 ms apart (longer than a frame of
// any running animation, such as a capsule opening or a sheet sliding in).
inline bool waitStill(QQuickItem* item, int ms = 3000)
{
    if (!item)
        return false;
    QElapsedTimer timer;
    timer.start();
    QRectF last;
    int still = 0;
    while (still < 3) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(50);
        const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return true;
}

inline void click(QQuickWindow* window, QQuickItem* item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(item->boundingRect().center()).toPoint());
}

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in megabytes.
inline double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// User and system CPU time of the process so far.
inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Median, 95th percentile and maximum of the samples, in milliseconds, on one line.
inline void report(const char* name, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%-62s no samples\n", name);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size() - 1) + 0.5))]; };
    std::printf("%-62s median %6.1f ms   p95 %6.1f ms   max %6.1f ms   (%zu events)\n", name, at(0.5), at(0.95),
                ms.back(), ms.size());
}

} // namespace quillmere::bench
