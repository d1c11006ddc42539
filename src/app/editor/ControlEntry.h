#pragma once

#include "screens/Controls.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// One button of the control row, as the screens see it. Its state is read from the
// document again whenever the document changes (`refresh`).
class ControlEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editing screen")
    Q_PROPERTY(quillmere::ControlID id READ id CONSTANT FINAL)
    // The label, in English; shown translated, never compared.
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString symbol READ symbol CONSTANT FINAL)
    Q_PROPERTY(bool expandable READ expandable CONSTANT FINAL)
    Q_PROPERTY(bool hasSettingsButton READ hasSettingsButton CONSTANT FINAL)
    // The settings panel the sheet shows.
    Q_PROPERTY(quillmere::SettingsPanel panel READ panel CONSTANT FINAL)
    Q_PROPERTY(bool active READ active NOTIFY changed FINAL)
    Q_PROPERTY(bool settingsOpen READ settingsOpen WRITE setSettingsOpen NOTIFY changed FINAL)
    // The head guides' lock: shown beside the settings button; open while the guide takes
    // the gestures.
    Q_PROPERTY(bool hasLock READ hasLock CONSTANT FINAL)
    Q_PROPERTY(bool unlocked READ unlocked WRITE setUnlocked NOTIFY changed FINAL)
    // The tap asks first (`confirmationRequested`), and acts on `confirm`: deleting the
    // artwork cannot be undone.
    Q_PROPERTY(bool asksFirst READ asksFirst CONSTANT FINAL)

public:
    ControlEntry(Control control, QObject* parent);

    ControlID id() const { return m_control.id; }
    QString name() const { return m_control.name; }
    QString symbol() const { return m_control.symbol; }
    bool expandable() const { return m_control.type == ControlType::expandable; }
    bool hasSettingsButton() const { return m_control.hasSettingsButton; }
    SettingsPanel panel() const { return m_control.settingsPanel; }
    bool active() const { return m_control.isButtonActive(); }
    bool settingsOpen() const { return m_control.areSettingsOpen ? m_control.areSettingsOpen() : false; }
    void setSettingsOpen(bool open);
    bool hasLock() const { return bool(m_control.isUnlocked); }
    bool unlocked() const { return m_control.isUnlocked && m_control.isUnlocked(); }
    void setUnlocked(bool unlocked);

    // The On/Off pair of an expandable control.
    Q_INVOKABLE void setOn(bool on);
    bool asksFirst() const { return m_control.id == ControlID::deleteArtwork; }

    // A toggle control's tap.
    Q_INVOKABLE void trigger();
    // The painter agreed to what the tap asked.
    Q_INVOKABLE void confirm();

    void refresh() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
    void confirmationRequested();

private:
    Control m_control;
};

} // namespace quillmere::app
