/*
 * Runs the application inside the test process and drives its window through item lookups and
 * synthetic mouse events. The instance behind every window access is created by start(), so that
 * call comes first. Clicks and drags deliver input and process pending events; the helpers built
 * on waitFor then poll while animations and background work finish. Lookups return null for a
 * missing item, and item() also records a test failure.
 */
#include "WindowHarness.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace quillmere::test {

namespace {

// Searches depth first, parent before children. A hidden item ends its whole branch, so a name
// used on both a hidden and a shown page finds the shown one.
QQuickItem* findIn(QQuickItem* root, const QString& name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findIn(child, name))
            return found;
    return nullptr;
}

} // namespace

QQuickItem* itemWithText(QQuickItem* root, const QString& text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = itemWithText(child, text))
            return found;
    return nullptr;
}

WindowHarness::WindowHarness(const LaunchOptions& options, QSize size)
    : m_options(options)
    , m_size(size)
{
    // Replaces any dataDir the caller passed. It is set in the body because m_data is declared
    // after m_options and does not exist yet while m_options is initialised.
    m_options.dataDir = m_data.folders().documents;
}

WindowHarness::~WindowHarness() = default;

void WindowHarness::start()
{
    m_instance = std::make_unique<app::AppInstance>(m_options);
    const auto error = m_instance->start();
    ASSERT_FALSE(error.has_value()) << error->toStdString();
    window()->resize(m_size);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(waitFor([this] { return !application().gallery()->loading(); }, 10000));
    QCoreApplication::processEvents();
}

QQuickItem* WindowHarness::findItem(const QString& objectName) const
{
    if (QQuickItem* found = findIn(window()->contentItem(), objectName))
        return found;
    // Popups live on the window's overlay.
    return nullptr;
}

QQuickItem* WindowHarness::item(const QString& objectName) const
{
    QQuickItem* found = findItem(objectName);
    EXPECT_NE(found, nullptr) << "no visible item " << objectName.toStdString();
    return found;
}

QPoint WindowHarness::centreOf(QQuickItem* item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void WindowHarness::click(QQuickItem* item)
{
    if (item)
        click(centreOf(item));
}

void WindowHarness::click(QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(window(), button, Qt::NoModifier, point);
    QCoreApplication::processEvents();
}

void WindowHarness::drag(QPoint from, QPoint to, int steps)
{
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i) {
        // The last step lands exactly on `to`: from x 0 to 80 in 8 steps the moves are 10, 20 …
        // 80.
        const QPoint p = from + (to - from) * i / steps;
        QTest::mouseMove(window(), p, 10);
    }
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
}

bool WindowHarness::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool WindowHarness::settle(int ms)
{
    QCoreApplication::processEvents();
    return waitFor([this] { return !application().busy(); }, ms);
}

QQuickItem* WindowHarness::waitForItem(const QString& objectName, int ms)
{
    // The result can be ignored: item() looks once more and reports the failure on a timeout.
    waitFor([&] { return findItem(objectName) != nullptr; }, ms);
    return item(objectName);
}

bool WindowHarness::waitStill(QQuickItem* item, int ms)
{
    if (!item)
        return false;
    QRectF last;
    int stillPolls = 0;
    // Still for three polls in a row: longer than a frame of any running animation.
    return waitFor(
        [&] {
            const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // One changed poll restarts the count. The first poll normally differs from the empty
            // `last`, so a resting item passes on the fourth, after about 60 ms.
            stillPolls = now == last ? stillPolls + 1 : 0;
            last = now;
            return stillPolls >= 3;
        },
        ms);
}

QImage WindowHarness::grab() const
{
    return window()->grabWindow();
}

} // namespace quillmere::test
