#pragma once

#include "editor/EditorSession.h"
#include "imaging/AlignArtwork.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

// "Align Automatically", "Straighten Photo" and "Undo Straighten" of the compare panel. The
// matching and the warp run on a worker thread; the document is written here, on its own
// thread, when they are done. A progress indication is asked for only when the work has
// taken more than half a second. When no reliable fit exists nothing changes and `message`
// says so in one line.
class ArtworkAlignmentController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::EditorSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    // Work is under way; the buttons wait for it.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged FINAL)
    // The work has taken more than half a second: show that it is going on.
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY busyChanged FINAL)
    // One line about the last alignment, or empty.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
    // The last alignment of this artwork found it taken at an angle.
    Q_PROPERTY(bool canStraighten READ canStraighten NOTIFY stateChanged FINAL)
    // The artwork is a straightened copy; the photo as taken is kept.
    Q_PROPERTY(bool canUndoStraighten READ canUndoStraighten NOTIFY stateChanged FINAL)

public:
    explicit ArtworkAlignmentController(QObject* parent = nullptr);
    ~ArtworkAlignmentController() override;

    EditorSession* session() const { return m_session; }
    void setSession(EditorSession* session);
    bool isBusy() const { return m_busy; }
    bool showsProgress() const { return m_showsProgress; }
    QString message() const { return m_message; }
    bool canStraighten() const;
    bool canUndoStraighten() const;

    Q_INVOKABLE void align();
    Q_INVOKABLE void straighten();
    Q_INVOKABLE void undoStraighten();

    // Waits for work under way (tests and the end of the program).
    static void waitForWorkers();

Q_SIGNALS:
    void sessionChanged();
    void busyChanged();
    void messageChanged();
    void stateChanged();

private:
    struct Found
    {
        QString artworkFile; // the artwork the fit belongs to
        ArtworkAlignment alignment;
    };

    void setBusy(bool busy);
    void setMessage(const QString& message);
    std::optional<QString> artworkPath() const;
    void aligned(quint64 generation, const AlignmentResult& result, QSize referenceSize, QSize artworkSize,
                 const QString& artworkFile);
    void straightened(quint64 generation, const QImage& picture);

    QPointer<EditorSession> m_session;
    bool m_busy = false;
    bool m_showsProgress = false;
    QString m_message;
    std::optional<Found> m_found;
    quint64 m_generation = 0;
    QTimer m_progressDelay;
};

} // namespace quillmere::app
