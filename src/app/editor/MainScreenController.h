#pragma once

#include "screens/MainScreen.h"

#include <QObject>
#include <QQmlListProperty>
#include <QSizeF>
#include <QtQml/qqml.h>

namespace quillmere::app {

class DocumentObserver;

// One editing tab: its controls, the selected one, the effects menu, the help button and
// which tool owns the picture. The decisions are the engine's `MainScreen`; this tells the
// tab what to show. The session makes one per tab; while its tab is not shown it does not
// follow the document, and it catches up when shown again.
class MainScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("One per tab, made by the editing session")
    Q_PROPERTY(quillmere::ControlsType controlsType READ controlsType CONSTANT FINAL)
    // The control row's entries (ControlEntry) and the effects menu's rows (EffectEntry).
    Q_PROPERTY(QQmlListProperty<QObject> controls READ controlList NOTIFY controlsChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QObject> effects READ effectList NOTIFY controlsChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY stateChanged FINAL)
    Q_PROPERTY(QObject* selectedControl READ selectedControl NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString controlLabel READ controlLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsHelpButton READ showsHelpButton NOTIFY stateChanged FINAL)
    // The selected control's unread help topic (meaningful while the help button shows).
    Q_PROPERTY(quillmere::ToolHelpTopicID helpTopic READ helpTopic NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool visible READ isVisible NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool anyEffectEnabled READ anyEffectEnabled NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canEnablePreviousEffects READ canEnablePreviousEffects NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool interactiveModeActive READ interactiveModeActive NOTIFY stateChanged FINAL)
    // The tool whose gestures own the picture; none when zoom and pan have it.
    Q_PROPERTY(quillmere::InteractiveTool interactiveTool READ interactiveTool NOTIFY stateChanged FINAL)

public:
    MainScreenController(ControlsType controlsType, MainScreenViewModel& document, QObject* parent);
    ~MainScreenController() override;

    ControlsType controlsType() const { return m_screen.controlsType(); }
    QList<QObject*> controls() const { return m_controls; }
    QList<QObject*> effects() const { return m_effects; }
    QQmlListProperty<QObject> controlList() { return {this, &m_controls}; }
    QQmlListProperty<QObject> effectList() { return {this, &m_effects}; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QObject* selectedControl() const;
    QString controlLabel() const;
    bool showsHelpButton() const;
    ToolHelpTopicID helpTopic() const;
    bool isVisible() const { return m_screen.isVisible(); }
    // Whether the tab is shown; the session says so.
    void setVisible(bool visible);
    bool anyEffectEnabled() const { return m_screen.isAnyEffectEnabled(); }
    bool canEnablePreviousEffects() const { return m_screen.canEnablePreviousEffects(); }
    bool interactiveModeActive() const { return m_screen.isInteractiveModeActive(); }
    InteractiveTool interactiveTool() const { return m_screen.interactiveTool(); }

    Q_INVOKABLE void disableAllEffects();
    // The effects menu came on screen. Its background-removal row may be tapped next, so
    // with removal off the network starts loading now, as when its control is picked.
    Q_INVOKABLE void effectsMenuOpened();
    Q_INVOKABLE void enablePreviousEffects();
    // A help article was read: the read topics are loaded again, so the button of a read
    // topic goes away.
    Q_INVOKABLE void reloadReadHelp();
    // The picture was laid out at this size.
    Q_INVOKABLE void setImageFrameSize(QSizeF size);
    // Closes every settings sheet of the document.
    Q_INVOKABLE void closeSettings();

Q_SIGNALS:
    void controlsChanged();
    void stateChanged();
    // A control's tap needs the painter's agreement first (ControlEntry::asksFirst).
    void confirmationRequested(QObject* control);

private:
    void rebuild();
    void documentChanged();
    void loadSeenTopics();

    MainScreen m_screen;
    QList<QObject*> m_controls;
    QList<QObject*> m_effects;
    int m_selectedIndex = -1;
    bool m_hadArtwork = false;
    DocumentObserver* m_observer;
};

} // namespace quillmere::app
