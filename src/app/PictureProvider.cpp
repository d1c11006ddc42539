/*
 * Turns a percent-encoded path from an image request into a decoded picture, away from the GUI
 * thread.
 */
#include "PictureProvider.h"

#include "models/PictureFiles.h"

#include <QUrl>

namespace quillmere::app {

PictureProvider::PictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage picture = PictureFiles::read(QUrl::fromPercentEncoding(id.toUtf8()));
    // The aspect ratio is kept: 4000 x 3000 asked for at 400 x 400 gives 400 x 300.
    if (!picture.isNull() && requestedSize.isValid())
        picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = picture.size();
    return picture;
}

} // namespace quillmere::app
