/*
 * Draws one image as a single textured scene-graph node. The setters store the new state and call
 * update(); the scene graph later calls updatePaintNode while the interface thread is blocked, so
 * both sides use the members without a lock. Texture and rectangle are refreshed separately, so a
 * resize uploads nothing.
 */
#include "editor/PictureItem.h"

#include "editor/ProcessedPicture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace quillmere::app {

PictureItem::PictureItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents, true);
}

void PictureItem::setImage(const QImage& image)
{
    // Compares identity, not pixels: a copy sharing the same data stops here, equal pixels in
    // another buffer do not.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    const bool resized = image.size() != m_image.size();
    m_image = image;
    m_textureDirty = true;
    update();
    Q_EMIT imageChanged();
    if (resized)
        Q_EMIT paintedRectChanged();
}

void PictureItem::setPicture(ProcessedPicture* picture)
{
    if (m_picture == picture)
        return;
    if (m_picture)
        disconnect(m_picture, nullptr, this, nullptr);
    m_picture = picture;
    // With a null picture the last image stays drawn.
    if (picture) {
        connect(picture, &ProcessedPicture::imageChanged, this, [this] { setImage(m_picture->image()); });
        setImage(picture->image());
    }
    Q_EMIT pictureChanged();
}

void PictureItem::setFill(bool fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    update();
    Q_EMIT fillChanged();
    Q_EMIT paintedRectChanged();
}

QRectF PictureItem::paintedRect() const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return {};
    if (m_fill)
        return QRectF(0, 0, width(), height());
    // A 400×200 image in a 300×300 item becomes 300×150, placed at (0, 75).
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
        Q_EMIT paintedRectChanged();
    }
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    const QRectF rect = paintedRect();
    if (m_image.isNull() || rect.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its texture when it is given another or destroyed.
        node->setOwnsTexture(true);
        // A new node has no texture yet, even when the image has not changed since the last
        // upload.
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setRect(rect);
    return node;
}

} // namespace quillmere::app
