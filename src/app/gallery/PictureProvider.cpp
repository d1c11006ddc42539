#include "gallery/PictureProvider.h"

#include "models/PictureFiles.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRunnable>
#include <QThread>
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

// Makes one picture on the pool and hands it over with a signal, queued to the response's
// thread; should the response go first (its tile gone), the connection goes with it.
class PictureMaker : public QObject, public QRunnable
{
    Q_OBJECT
public:
    PictureMaker(QString id, QSize requestedSize)
        : m_id(std::move(id))
        , m_requestedSize(requestedSize)
    {
    }
    void run() override { Q_EMIT made(PictureProvider::picture(m_id, m_requestedSize)); }

Q_SIGNALS:
    void made(const QImage& picture);

private:
    QString m_id;
    QSize m_requestedSize;
};

class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(const QString& id, const QSize& requestedSize, QThreadPool& pool)
    {
        auto* maker = new PictureMaker(id, requestedSize);
        connect(maker, &PictureMaker::made, this, [this](const QImage& picture) {
            m_picture = picture;
            Q_EMIT finished();
        });
        pool.start(maker);
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_picture);
    }
    QString errorString() const override
    {
        return m_picture.isNull() ? QStringLiteral("the picture could not be read") : QString();
    }

private:
    QImage m_picture;
};

} // namespace

PictureProvider::PictureProvider()
{
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

PictureProvider::~PictureProvider()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QQuickImageResponse* PictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    return new PictureResponse(id, requestedSize, m_pool);
}

QImage PictureProvider::picture(const QString& id, const QSize& requestedSize)
{
    const QString key = id + QLatin1Char('@') + QString::number(requestedSize.width()) + QLatin1Char('x')
                        + QString::number(requestedSize.height());
    {
        TileCache& cache = tileCache();
        const std::lock_guard lock(cache.mutex);
        if (const QImage* kept = cache.tiles.object(key)) {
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
    if (!picture.isNull()) {
        TileCache& cache = tileCache();
        const std::lock_guard lock(cache.mutex);
        cache.tiles.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
    }
    return picture;
}

} // namespace quillmere::app

#include "PictureProvider.moc"
