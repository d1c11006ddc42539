#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace quillmere::app {

// Calls a function whenever a property of the objects it watches changes: the few tool
// models a screen shows, or only their on/off flags. Each screen object watches what it
// draws, so a drag in one tool wakes only what shows that tool. Belongs to (and dies with)
// its parent.
class DocumentObserver : public QObject
{
    Q_OBJECT

public:
    enum class Watch {
        everything, // every property with a change signal
        flags,      // the on/off (bool) properties and the artwork's file name
    };

    DocumentObserver(std::function<void()> changed, QObject* parent);

    // Watches `objects` (none: nothing) instead of those watched before.
    void observe(const QList<QObject*>& objects, Watch watch = Watch::everything);
    void stop() { observe({}); }

    // How often any observer has called its function since the program started: the
    // window tests count what one gesture wakes.
    static qint64 firedCount();

private Q_SLOTS:
    void fire();

private:
    void observeObject(QObject* object, Watch watch);

    std::function<void()> m_changed;
    QList<QPointer<QObject>> m_observed;
};

} // namespace quillmere::app
