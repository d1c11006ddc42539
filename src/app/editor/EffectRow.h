/*
 * Wraps one effect item for QML and asks it for its state on each read, so no copy here can go
 * stale. The id and name stay fixed for the row's life.
 */
#pragma once

#include "screens/EffectMenu.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// One row of the effects menu.
class EffectRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editing screen")
    Q_PROPERTY(QString effectId READ effectId CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed FINAL)
    Q_PROPERTY(bool interactable READ interactable NOTIFY changed FINAL)

public:
    EffectRow(EffectMenuItem item, QObject* parent)
        : QObject(parent)
        , m_item(std::move(item))
    {
    }

    QString effectId() const { return m_item.id; }
    QString name() const { return m_item.name; }
    bool enabled() const { return m_item.isEnabled(); }
    bool interactable() const { return m_item.isInteractable(); }

    // Switches the effect to the opposite of what it is.
    Q_INVOKABLE void toggle() { m_item.setEnabled(!m_item.isEnabled()); }

    // `toggle` emits nothing itself; the screen calls this after a document change, and bindings
    // then read `enabled` and `interactable` again.
    void refresh() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    EffectMenuItem m_item;
};

} // namespace quillmere::app
