#pragma once

#include "editor/EditorSession.h"
#include "gallery/GalleryList.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The application: one collection store for every screen, the gallery's documents, and
// the editing session while a document is open. The screens bind to it; it decides.
class Application : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application is made at start")
    Q_PROPERTY(quillmere::app::GalleryList* gallery READ gallery CONSTANT FINAL)
    Q_PROPERTY(quillmere::app::EditorSession* session READ session NOTIFY sessionChanged FINAL)
    // One line for the painter when something went wrong; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool whatsNewIsVisible READ whatsNewIsVisible NOTIFY whatsNewIsVisibleChanged FINAL)

public:
    explicit Application(ModelFileManager& store, QObject* parent = nullptr);
    ~Application() override;

    GalleryList* gallery() { return &m_gallery; }
    EditorSession* session() const { return m_session; }
    QString message() const { return m_message; }
    bool busy() const;
    bool whatsNewIsVisible() const { return m_whatsNewIsVisible; }

    // Opens a picture file as a new document, as if it had been chosen in the picker.
    Q_INVOKABLE bool openFile(const QUrl& file);
    bool openPath(const QString& path);
    // Opens a chosen picture: reduced to fit 1500 × 1500 first when larger.
    bool openPicture(const QImage& picture);
    // Opens the picture on the clipboard (a picture, or a picture file copied in a file manager).
    Q_INVOKABLE bool paste();
    Q_INVOKABLE bool openStored(int index);
    // Removes a stored document and its files, then shows the collection again.
    Q_INVOKABLE void deleteStored(int index);
    // Leaves the editing screens: saves the document, then shows the gallery again.
    Q_INVOKABLE void closeSession();
    Q_INVOKABLE void clearMessage();
    // Runs each time the gallery comes on screen: shows What's New once after an update.
    Q_INVOKABLE void checkWhatsNew();
    Q_INVOKABLE void dismissWhatsNew();

    void showMessage(const QString& message);

Q_SIGNALS:
    void sessionChanged();
    void messageChanged();
    void busyChanged();
    void whatsNewIsVisibleChanged();

private:
    void open(DocumentPtr document);

    ModelFileManager& m_store;
    GalleryList m_gallery;
    QPointer<EditorSession> m_session;
    QString m_message;
    bool m_whatsNewIsVisible = false;
};

} // namespace quillmere::app
