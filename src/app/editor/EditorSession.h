#pragma once

#include "editor/MainScreenController.h"
#include "editor/ProcessedPicture.h"
#include "screens/TabShell.h"

#include <QImage>
#include <QObject>
#include <QQmlListProperty>
#include <QUrl>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The open document behind the five editing tabs: its processed picture, the tab shown,
// each tab's controller, saving and exporting.
class EditorSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the application")
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document CONSTANT FINAL)
    Q_PROPERTY(quillmere::app::ProcessedPicture* picture READ picture CONSTANT FINAL)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged FINAL)
    // One controller per tab, in tab order; they live as long as the session, so a tab
    // keeps its selection and remembered effects while another is shown. Only the current
    // tab's controller follows the document.
    Q_PROPERTY(QQmlListProperty<quillmere::app::MainScreenController> tabs READ tabList CONSTANT FINAL)

public:
    EditorSession(ModelFileManager& store, DocumentPtr document, std::function<void()> onSaved,
                  QObject* parent = nullptr);
    ~EditorSession() override;

    MainScreenViewModel* document() const { return m_shell.document().get(); }
    ProcessedPicture* picture() const { return m_picture; }
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    QList<MainScreenController*> tabs() const { return m_tabs; }
    MainScreenController* tab(int index) const { return m_tabs.value(index); }
    QQmlListProperty<MainScreenController> tabList() { return {this, &m_tabs}; }

    // The save sequence of the editing screens; false when the collection could not be
    // written (what was stored stays as it was).
    Q_INVOKABLE bool save();
    // Saves one last time and saves nothing more: a closed session lives on for a moment
    // while its screens go, and the same document may already be open again by then.
    bool close();

    // The flattened picture the share action hands out: the processed picture at its own
    // size, cropped, flipped, with the guides drawn as thick as on screen.
    QImage exportPicture();
    // Writes the export as PNG or JPEG (by the file's extension; PNG when it has none).
    Q_INVOKABLE bool saveExportAs(const QUrl& file);
    Q_INVOKABLE bool copyExport();

Q_SIGNALS:
    void currentTabChanged();
    // A line for the painter: a save or an export went wrong.
    void failed(const QString& message);

private:
    ModelFileManager& m_store;
    TabShell m_shell;
    ProcessedPicture* m_picture;
    int m_currentTab = 0;
    QList<MainScreenController*> m_tabs;
};

} // namespace quillmere::app
