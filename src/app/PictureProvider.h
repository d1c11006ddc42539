#pragma once

#include <QQuickImageProvider>

namespace quillmere::app {

// Serves stored pictures to QML by path, reading them by content (reference pictures are
// JPEG data under a ".png" name) and scaled to the size asked for.
class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace quillmere::app
