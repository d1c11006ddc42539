#pragma once

#include "facefit/FaceFitter.h"
#include "models/MainScreenViewModel.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

// "Fit to Face" in a head panel: finds the faces of the document's picture off the
// interface thread, lays the panel's guide on the largest (stored as a gesture stores it,
// so every view, the export and a reopened document show it), and offers the next face
// while more remain. `busy` turns on only once a fit has run for half a second (the first
// one reads the landmark model), so a quick fit does not flicker.
class FaceFitController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(Guide guide READ guide WRITE setGuide NOTIFY guideChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool hasNextFace READ hasNextFace NOTIFY facesChanged FINAL)
    // "Face 2 of 3" while the picture has more than one face, else empty.
    Q_PROPERTY(QString faceText READ faceText NOTIFY facesChanged FINAL)
    // One line after a fit that changed nothing (no face found), else empty.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)

public:
    enum Guide { Simplification, Proportions };
    Q_ENUM(Guide)

    static constexpr int busyDelayMs = 500;

    explicit FaceFitController(QObject* parent = nullptr);
    ~FaceFitController() override;

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    Guide guide() const { return m_guide; }
    void setGuide(Guide guide);
    bool running() const { return m_running; }
    bool busy() const { return m_busy; }
    bool hasNextFace() const;
    QString faceText() const;
    QString message() const { return m_message; }

    Q_INVOKABLE void fitToFace();
    Q_INVOKABLE void nextFace();

Q_SIGNALS:
    void documentChanged();
    void guideChanged();
    void runningChanged();
    void busyChanged();
    void facesChanged();
    void messageChanged();
    // A fit was stored (the guide moved) or refused (`message` says why).
    void finished();

private:
    struct Outcome
    {
        facefit::FaceFitJob job;
        facefit::FaceFitResult result;
    };

    facefit::HeadGuide headGuide() const;
    void fitFinished();
    void show(const facefit::FaceFitResult& result);
    void setRunning(bool running);
    void setBusy(bool busy);
    void setMessage(const QString& message);
    void forgetFaces();

    QPointer<MainScreenViewModel> m_document;
    Guide m_guide = Simplification;
    bool m_running = false;
    bool m_busy = false;
    QString m_message;
    QTimer m_busyTimer;
    QFutureWatcher<Outcome> m_watcher;
    quint64 m_generation = 0;
    quint64 m_runningGeneration = 0;
    // The faces of the last fit, with the picture they were found in.
    std::optional<facefit::FaceFitJob> m_job;
    std::vector<facefit::DetectedFace> m_faces;
    int m_faceIndex = 0;
};

} // namespace quillmere::app
