/*
 * Finds the change signals of the watched objects through Qt's meta-object data and connects them
 * to one slot, which counts the call and runs the stored function. The function is not told which
 * object or property changed.
 */
#include "editor/DocumentObserver.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <atomic>

namespace quillmere::app {

namespace {
std::atomic<qint64> fired{0};
}

DocumentObserver::DocumentObserver(std::function<void()> changed, QObject* parent)
    : QObject(parent)
    , m_changed(std::move(changed))
{
}

void DocumentObserver::observe(const QList<QObject*>& objects, Watch watch)
{
    // An object deleted since has a null pointer here, and Qt has already dropped its connections.
    for (const QPointer<QObject>& object : std::as_const(m_observed))
        if (object)
            disconnect(object, nullptr, this, nullptr);
    m_observed.clear();
    for (QObject* object : objects) {
        if (!object)
            continue;
        m_observed.push_back(object);
        observeObject(object, watch);
    }
}

void DocumentObserver::observeObject(QObject* object, Watch watch)
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("fire()"));
    const QMetaObject* meta = object->metaObject();
    // Starts after QObject's own properties, so a change of `objectName` wakes nothing.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal())
            continue;
        if (watch == Watch::flags && property.metaType() != QMetaType::fromType<bool>()
            && qstrcmp(property.name(), "artworkFileName") != 0)
            continue;
        // Properties often share a change signal; with three on one signal, the unique connection
        // still gives one call per emission, not three.
        connect(object, property.notifySignal(), this, slot, Qt::UniqueConnection);
    }
}

qint64 DocumentObserver::firedCount()
{
    return fired.load();
}

void DocumentObserver::fire()
{
    ++fired;
    m_changed();
}

} // namespace quillmere::app
