#pragma once

#include "shell/AppInstance.h"
#include "support/TestSupport.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

namespace quillmere::test {

// The real application window, offscreen, on a fresh data folder: tests find items by
// their objectName and drive them with the mouse as a painter would.
// The first visible item under `root` showing `text` (a label or a button), popups included.
QQuickItem* itemWithText(QQuickItem* root, const QString& text);

class WindowHarness
{
public:
    explicit WindowHarness(const LaunchOptions& options = {}, QSize size = {1100, 800});
    ~WindowHarness();

    // Starts the application (call after putting documents into `data`).
    void start();

    DataFolder& data() { return m_data; }
    app::Application& application() { return m_instance->application(); }
    QQuickWindow* window() const { return m_instance->window(); }
    app::EditorSession* session() { return application().session(); }

    // The first visible item with that objectName; fails the test when there is none.
    QQuickItem* item(const QString& objectName) const;
    QQuickItem* findItem(const QString& objectName) const;
    // Centre of an item in window coordinates.
    QPoint centreOf(QQuickItem* item) const;

    void click(QQuickItem* item);
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void drag(QPoint from, QPoint to, int steps = 8);
    // Lets queued work (renders, layout) finish until `done` holds or `ms` pass.
    bool waitFor(const std::function<bool()>& done, int ms = 10000);
    // Waits until an item with that objectName is shown; fails the test when none comes.
    QQuickItem* waitForItem(const QString& objectName, int ms = 3000);
    // Waits until the item has stopped moving on screen (a sheet slid in, a capsule opened,
    // the row came to rest).
    bool waitStill(QQuickItem* item, int ms = 3000);
    // Waits until no processed picture is being made.
    bool settle(int ms = 20000);

    QImage grab() const;

private:
    LaunchOptions m_options;
    QSize m_size;
    DataFolder m_data;
    std::unique_ptr<app::AppInstance> m_instance;
};

} // namespace quillmere::test
