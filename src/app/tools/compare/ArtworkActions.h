#pragma once

#include "editor/EditorSession.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The ways a picture becomes the artwork of the open document (a chosen or dropped file, the
// clipboard, the camera) and the way it goes again. Setting one stores it beside the
// document and shows the comparison at its usual opacity; deleting removes its file.
class ArtworkActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::EditorSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)

public:
    explicit ArtworkActions(QObject* parent = nullptr);

    EditorSession* session() const { return m_session; }
    void setSession(EditorSession* session);

    // False, with a line for the painter, when the file is not a picture.
    Q_INVOKABLE bool takeFile(const QUrl& file);
    // The picture on the clipboard, or the picture file it names.
    Q_INVOKABLE bool paste();
    bool take(const QImage& picture);
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void sessionChanged();

private:
    void report(const QString& message);

    QPointer<EditorSession> m_session;
};

} // namespace quillmere::app
