#pragma once

#include "ProcessedPicture.h"
#include "screens/TabShell.h"

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The open document behind the five editing tabs: its processed picture, the tab shown,
// the live crop gesture, saving and exporting.
class EditorSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the application")
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document CONSTANT FINAL)
    Q_PROPERTY(quillmere::app::ProcessedPicture* picture READ picture CONSTANT FINAL)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged FINAL)
    // The crop gesture in progress: a drag translation and a pinch factor.
    Q_PROPERTY(QSizeF cropDragTranslation READ cropDragTranslation WRITE setCropDragTranslation NOTIFY cropGestureChanged FINAL)
    Q_PROPERTY(double cropGestureScale READ cropGestureScale WRITE setCropGestureScale NOTIFY cropGestureChanged FINAL)
    // Changes whenever the crop view must be laid out again (settings, gesture, picture).
    Q_PROPERTY(int cropRevision READ cropRevision NOTIFY cropChanged FINAL)

public:
    EditorSession(ModelFileManager& store, DocumentPtr document, std::function<void()> onSaved,
                  QObject* parent = nullptr);
    ~EditorSession() override;

    MainScreenViewModel* document() const { return m_shell.document().get(); }
    ProcessedPicture* picture() const { return m_picture; }
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    QSizeF cropDragTranslation() const { return m_cropDragTranslation; }
    void setCropDragTranslation(QSizeF translation);
    double cropGestureScale() const { return m_cropGestureScale; }
    void setCropGestureScale(double scale);
    Q_INVOKABLE void resetCropGesture();
    int cropRevision() const { return m_cropRevision; }

    // The crop view: the proportion (width / height) of the crop frame, and where the
    // picture lies inside a frame of `frame` size with the gesture in progress.
    Q_INVOKABLE double cropRatio() const;
    // The laid-out picture in `available` space: the crop frame while crop is on, else the
    // processed picture fitted with its proportions.
    Q_INVOKABLE QSizeF frameSize(QSizeF available) const;
    Q_INVOKABLE QRectF cropPictureRect(QSizeF frame) const;

    // The save sequence of the editing screens; false when the collection could not be
    // written (what was stored stays as it was).
    Q_INVOKABLE bool save();

    // The flattened picture the share action hands out: the processed picture at its own
    // size, cropped, flipped, with the guides drawn as thick as on screen.
    QImage exportPicture();
    // Writes the export as PNG or JPEG (by the file's extension; PNG when it has none).
    Q_INVOKABLE bool saveExportAs(const QUrl& file);
    Q_INVOKABLE bool copyExport();

Q_SIGNALS:
    void currentTabChanged();
    void cropGestureChanged();
    void cropChanged();
    // A line for the painter: a save or an export went wrong.
    void failed(const QString& message);

private:
    ModelFileManager& m_store;
    TabShell m_shell;
    ProcessedPicture* m_picture;
    int m_currentTab = 0;
    QSizeF m_cropDragTranslation;
    double m_cropGestureScale = 1;
    int m_cropRevision = 0;
};

} // namespace quillmere::app
