#pragma once

#include <QQuickAsyncImageProvider>
#include <QThreadPool>

namespace quillmere::app {

// Serves the gallery's pictures to QML by path, reading them by content (reference
// pictures are JPEG data under a ".png" name), scaled to the size asked for and with the
// tiles' rounded corners cut out (the tile asks for twice its width in pixels, so 16 pixels
// of radius are its 8 points).
//
// Pictures are made on a pool of threads, one per core: a window of new tiles (at start, or
// after a jump through the gallery) then fills in a fraction of the time one thread takes.
class PictureProvider : public QQuickAsyncImageProvider
{
public:
    PictureProvider();
    ~PictureProvider() override;
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The picture for `id` at `requestedSize`, made at once (any thread).
    static QImage picture(const QString& id, const QSize& requestedSize);

    static constexpr double cornerRadius = 16;

private:
    QThreadPool m_pool;
};

} // namespace quillmere::app
