#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace quillmere::app {

class ProcessedPicture;

// Draws a picture fitted into the item, keeping its proportions and centred, without
// interpolation unless `smooth` is set (painters judge edges and value steps pixel by
// pixel). The texture is uploaded again only when the picture changes.
class PictureItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged FINAL)
    // Or follow a processed picture: its newest image is drawn.
    Q_PROPERTY(quillmere::app::ProcessedPicture* picture READ picture WRITE setPicture NOTIFY pictureChanged FINAL)
    // Where the picture lies inside the item once fitted.
    Q_PROPERTY(QRectF paintedRect READ paintedRect NOTIFY paintedRectChanged FINAL)
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY fillChanged FINAL)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    ProcessedPicture* picture() const { return m_picture; }
    void setPicture(ProcessedPicture* picture);
    QRectF paintedRect() const;
    // Stretch the picture over the whole item instead of fitting it.
    bool fill() const { return m_fill; }
    void setFill(bool fill);

Q_SIGNALS:
    void imageChanged();
    void pictureChanged();
    void paintedRectChanged();
    void fillChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QImage m_image;
    QPointer<ProcessedPicture> m_picture;
    bool m_fill = false;
    bool m_textureDirty = false;
};

} // namespace quillmere::app
