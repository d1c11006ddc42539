#pragma once

#include "models/MainScreenViewModel.h"
#include "screens/HeadSimplificationSettings.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

// The head simplification panel while it is open: which of its four screens shows, which
// way the last change slid, the "More settings" hint, and the sculpt screen's undo, redo
// and reset. The rules are the engine's `HeadSimplificationSettings`; when the panel goes
// away (its sheet closed) the guide returns to orbiting with the light fixed.
class HeadSimplificationPanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged FINAL)
    Q_PROPERTY(bool forward READ forward NOTIFY screenChanged FINAL)
    Q_PROPERTY(bool showsMoreSettingsHint READ showsMoreSettingsHint NOTIFY hintChanged FINAL)

public:
    enum Screen { Root, Lighting, CustomizeModel, Sculpt };
    Q_ENUM(Screen)

    explicit HeadSimplificationPanelController(QObject* parent = nullptr);
    ~HeadSimplificationPanelController() override;

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    Screen screen() const;
    bool forward() const { return m_settings && m_settings->isForwardTransition(); }
    bool showsMoreSettingsHint() const { return m_settings && m_settings->showsMoreSettingsHint(); }

    Q_INVOKABLE void open(quillmere::app::HeadSimplificationPanelController::Screen screen);
    Q_INVOKABLE void back();
    // The customize list is being dragged, this far since the drag began.
    Q_INVOKABLE void customizeListDragged(double distance);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void resetModel();

Q_SIGNALS:
    void documentChanged();
    void screenChanged();
    void hintChanged();

private:
    PortraitSimplificationModel* model() const;

    QPointer<MainScreenViewModel> m_document;
    std::optional<HeadSimplificationSettings> m_settings;
};

} // namespace quillmere::app
