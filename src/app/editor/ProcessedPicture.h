#pragma once

#include "models/MainScreenViewModel.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqml.h>

#include <memory>

namespace quillmere::app {

struct RenderState;

// The document's processed picture for the screens, made on a worker thread from a copy of
// the settings so the window never freezes. While a newer picture is being made the last
// one stays shown and `busy` is true; a result made for settings that have changed since
// is dropped. The result also fills the document's picture cache, so exporting and saving
// reuse it.
class ProcessedPicture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editing session")
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged FINAL)
    Q_PROPERTY(QSize size READ size NOTIFY imageChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    // Busy, or the background-removal network loading: what the busy badge shows, with
    // `busyText` (the network's progress while it loads).
    Q_PROPERTY(bool waiting READ waiting NOTIFY busyChanged FINAL)
    Q_PROPERTY(QString busyText READ busyText NOTIFY busyChanged FINAL)

public:
    explicit ProcessedPicture(MainScreenViewModel& document, QObject* parent = nullptr);
    ~ProcessedPicture() override;

    QImage image() const { return m_image; }
    QSize size() const { return m_image.size(); }
    bool busy() const { return m_busy; }
    // Every change of the settings asks for a picture of a new generation; the picture on
    // screen was made for `shownGeneration`, at most `generation`.
    quint64 generation() const { return m_generation; }
    quint64 shownGeneration() const { return m_shownGeneration; }
    bool waiting() const;
    QString busyText() const;

    // Asks for the picture of the settings as they are now, unless it is already cached.
    void refresh();

    // Waits for the picture being made, if any, so none is still running when the
    // program ends (its result then goes nowhere).
    static void waitForWorkers();

Q_SIGNALS:
    void imageChanged();
    void busyChanged();

private:
    void deliver(quint64 generation, const QImage& picture);
    void setBusy(bool busy, const QString& text);
    void show(const QImage& picture);

    MainScreenViewModel& m_document;
    std::shared_ptr<RenderState> m_state;
    quint64 m_generation = 0;
    quint64 m_shownGeneration = 0;
    QImage m_image;
    bool m_busy = false;
    QString m_busyText;
    // The stored picture as it is, shown when no effect is on.
    QImage m_plain;
};

} // namespace quillmere::app
