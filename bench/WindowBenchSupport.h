#pragma once

// What the benchmarks that drive the application window share: finding an item, waiting on
// a condition while the event loop runs, and printing a latency distribution.

#include <QElapsedTimer>
#include <QQuickItem>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace quillmere::bench {

inline QQuickItem* find(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = find(child, name))
            return found;
    return nullptr;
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
