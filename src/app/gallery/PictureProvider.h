#pragma once

#include <QQuickImageProvider>

namespace quillmere::app {

// Serves the gallery's pictures to QML by path, reading them by content (reference
// pictures are JPEG data under a ".png" name), scaled to the size asked for and with the
// tiles' rounded corners cut out (the tile asks for twice its width in pixels, so 16 pixels
// of radius are its 8 points).
class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static constexpr double cornerRadius = 16;
};

} // namespace quillmere::app
