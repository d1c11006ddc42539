/*
 * Routes the notify signals of a document and its direct children into one callback. observe()
 * cuts the connections to the previous document before it makes new ones. Children added after
 * that call are not heard until observe() runs again.
 */
#include "DocumentObserver.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace quillmere::app {

DocumentObserver::DocumentObserver(std::function<void()> changed, QObject* parent)
    : QObject(parent)
    , m_changed(std::move(changed))
{
}

void DocumentObserver::observe(MainScreenViewModel* document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    if (m_document)
        for (QObject* child : m_document->children())
            disconnect(child, nullptr, this, nullptr);
    m_document = document;
    if (!document)
        return;
    observeObject(document);
    for (QObject* child : document->children())
        observeObject(child);
}

void DocumentObserver::observeObject(QObject* object)
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("fire()"));
    const QMetaObject* meta = object->metaObject();
    // Starts past QObject's own properties, so a changed objectName does not fire.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Several properties may share one notify signal; the unique connection keeps a single
        // emission from firing more than once.
        if (property.hasNotifySignal())
            connect(object, property.notifySignal(), this, slot, Qt::UniqueConnection);
    }
}

void DocumentObserver::fire()
{
    m_changed();
}

} // namespace quillmere::app
