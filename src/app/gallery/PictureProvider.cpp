#include "gallery/PictureProvider.h"

#include "models/PictureFiles.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <algorithm>
#include <mutex>

namespace quillmere::app {

namespace {

// Finished tiles, so scrolling back shows them without decoding again; bounded, the least
// recently asked for go first.
constexpr qsizetype cacheKilobytes = 48 * 1024;

struct TileCache
{
    std::mutex mutex;
    QCache<QString, QImage> tiles{cacheKilobytes};
};

TileCache& tileCache()
{
    static TileCache cache;
    return cache;
}

// A picture decoded at about `width` pixels across when the format can (JPEG decodes at a
// fraction of its size for far less work than whole, and most stored pictures are JPEG);
// otherwise read whole. Pictures turned by their orientation tag are read whole.
QImage readNear(const QString& path, int width)
{
    if (width > 0) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        if (size.isValid() && !turned && width < size.width()
            && qint64(size.width()) * size.height() <= PictureFiles::maxPixels
            && reader.supportsOption(QImageIOHandler::ScaledSize)) {
            reader.setScaledSize(QSize(width, std::max(1, int(qint64(size.height()) * width / size.width()))));
            QImage picture = reader.read();
            if (!picture.isNull())
                return picture;
        }
    }
    return PictureFiles::read(path);
}

} // namespace

PictureProvider::PictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString key = id + QLatin1Char('@') + QString::number(requestedSize.width()) + QLatin1Char('x')
                        + QString::number(requestedSize.height());
    {
        TileCache& cache = tileCache();
        const std::lock_guard lock(cache.mutex);
        if (const QImage* kept = cache.tiles.object(key)) {
            if (size)
                *size = kept->size();
            return *kept;
        }
    }
    const int width = requestedSize.width() > 0 && requestedSize.height() <= 0 ? requestedSize.width() : 0;
    QImage picture = readNear(QUrl::fromPercentEncoding(id.toUtf8()), width);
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
    if (!picture.isNull()) {
        TileCache& cache = tileCache();
        const std::lock_guard lock(cache.mutex);
        cache.tiles.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
    }
    return picture;
}

} // namespace quillmere::app
