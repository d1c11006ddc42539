#pragma once

#include "screens/MainScreen.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

class ControlEntry;
class DocumentObserver;
class EditorSession;
class EffectRow;

// One editing screen (tab): its controls, the selected one, the effects menu, the help
// button and which tool owns the picture. The decisions are the engine's `MainScreen`;
// this follows the document and tells the screen what to show.
class MainScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::EditorSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    Q_PROPERTY(quillmere::ControlsType controlsType READ controlsType WRITE setControlsType NOTIFY sessionChanged FINAL)
    Q_PROPERTY(QList<QObject*> controls READ controls NOTIFY controlsChanged FINAL)
    Q_PROPERTY(QList<QObject*> effects READ effects NOTIFY controlsChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY stateChanged FINAL)
    Q_PROPERTY(QObject* selectedControl READ selectedControl NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString controlLabel READ controlLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsHelpButton READ showsHelpButton NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString helpTitle READ helpTitle NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString helpSubtitle READ helpSubtitle NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool anyEffectEnabled READ anyEffectEnabled NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canEnablePreviousEffects READ canEnablePreviousEffects NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool interactiveModeActive READ interactiveModeActive NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool cropInteractive READ cropInteractive NOTIFY stateChanged FINAL)
    // The tool whose gestures own the picture: "crop", "goldenSpiral", "dynamicSymmetry",
    // "harmonicArmature", "head" or "compare"; empty when zoom and pan have it.
    Q_PROPERTY(QString interactiveTool READ interactiveTool NOTIFY stateChanged FINAL)

public:
    explicit MainScreenController(QObject* parent = nullptr);
    ~MainScreenController() override;

    EditorSession* session() const { return m_session; }
    void setSession(EditorSession* session);
    ControlsType controlsType() const { return m_controlsType; }
    void setControlsType(ControlsType type);

    QList<QObject*> controls() const { return m_controls; }
    QList<QObject*> effects() const { return m_effects; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QObject* selectedControl() const;
    QString controlLabel() const;
    bool showsHelpButton() const;
    QString helpTitle() const;
    QString helpSubtitle() const;
    bool isVisible() const;
    void setVisible(bool visible);
    bool anyEffectEnabled() const;
    bool canEnablePreviousEffects() const;
    bool interactiveModeActive() const;
    bool cropInteractive() const;
    QString interactiveTool() const;

    Q_INVOKABLE void disableAllEffects();
    Q_INVOKABLE void enablePreviousEffects();
    // The help of the selected control was read: its button goes away.
    Q_INVOKABLE void markHelpRead();
    // The picture was laid out at this size.
    Q_INVOKABLE void setImageFrameSize(QSizeF size);
    // Closes every settings sheet of the document.
    Q_INVOKABLE void closeSettings();

Q_SIGNALS:
    void sessionChanged();
    void controlsChanged();
    void stateChanged();

private:
    void rebuild();
    void documentChanged();
    void loadSeenTopics();

    QPointer<EditorSession> m_session;
    ControlsType m_controlsType = ControlsType::valuesAndShapes;
    std::optional<MainScreen> m_screen;
    QList<QObject*> m_controls;
    QList<QObject*> m_effects;
    int m_selectedIndex = -1;
    bool m_hadArtwork = false;
    bool m_wasCropInteractive = false;
    DocumentObserver* m_observer;
};

} // namespace quillmere::app
