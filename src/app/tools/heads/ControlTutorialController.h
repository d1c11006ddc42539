#pragma once

#include "editor/MainScreenController.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The control tutorial of the 3D heads: its prompt at the top of the picture, offered while
// a head takes the gestures until the painter has seen the tutorial ("hasSeenControlTutorial"
// in the user defaults: set by the prompt's cross and when the sheet closes), and the sheet
// with its five steps.
class ControlTutorialController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::MainScreenController* controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    Q_PROPERTY(bool showsPrompt READ showsPrompt NOTIFY changed FINAL)
    Q_PROPERTY(bool sheetVisible READ sheetVisible NOTIFY changed FINAL)
    // Each step: { image: the gesture picture's name, text: the instruction }.
    Q_PROPERTY(QVariantList steps READ steps CONSTANT FINAL)

public:
    inline static const QString hasSeenKey = QStringLiteral("hasSeenControlTutorial");

    explicit ControlTutorialController(QObject* parent = nullptr);

    MainScreenController* controller() const { return m_controller; }
    void setController(MainScreenController* controller);
    bool showsPrompt() const;
    bool sheetVisible() const { return m_sheetVisible; }
    QVariantList steps() const;

    // The prompt's label: shows or hides the sheet.
    Q_INVOKABLE void toggleSheet();
    // The prompt's cross: not offered again.
    Q_INVOKABLE void closePrompt();
    // The sheet went away: not offered again either.
    Q_INVOKABLE void sheetClosed();

Q_SIGNALS:
    void controllerChanged();
    void changed();

private:
    void markSeen();

    QPointer<MainScreenController> m_controller;
    bool m_sheetVisible = false;
    bool m_hasSeen = false;
};

} // namespace quillmere::app
