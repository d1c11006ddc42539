#include "gallery/PictureProvider.h"

#include "models/PictureFiles.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace quillmere::app {

PictureProvider::PictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage picture = PictureFiles::read(QUrl::fromPercentEncoding(id.toUtf8()));
    if (!picture.isNull()) {
        // A tile asks for its column's width and lets the height follow.
        const int w = requestedSize.width();
        const int h = requestedSize.height();
        if (w > 0 && h > 0)
            picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        else if (w > 0 && w < picture.width())
            picture = picture.scaledToWidth(w, Qt::SmoothTransformation);
        else if (h > 0 && h < picture.height())
            picture = picture.scaledToHeight(h, Qt::SmoothTransformation);
    }
    if (!picture.isNull() && requestedSize.width() > 0) {
        // A picture smaller than asked for is shown enlarged, so its corners shrink with it.
        const double radius = cornerRadius * picture.width() / requestedSize.width();
        QImage rounded(picture.size(), QImage::Format_ARGB32_Premultiplied);
        rounded.fill(Qt::transparent);
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath corners;
        corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(picture.size())), radius, radius);
        painter.setClipPath(corners);
        painter.drawImage(QPointF(0, 0), picture);
        painter.end();
        picture = rounded;
    }
    if (size)
        *size = picture.size();
    return picture;
}

} // namespace quillmere::app
