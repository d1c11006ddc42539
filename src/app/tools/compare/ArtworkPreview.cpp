/*
 * Loads an artwork from memory or a file and shrinks it before any tonal work, keeping its
 * original size beside the result; a picture that cannot be read gives an empty result.
 */
#include "tools/compare/ArtworkPreview.h"

#include "imaging/ImageProcessor.h"
#include "imaging/WorkingPicture.h"
#include "models/PictureFiles.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace quillmere::app::ArtworkPreview {

int maximumSideForScreens()
{
    int side = minimumMaximumSide;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Screen sizes come in device-independent pixels: 1440 × 900 at a ratio of 2 counts as
        // 2880 × 1800, so the side becomes 2880.
        const QSize size = screen->size() * screen->devicePixelRatio();
        side = std::max({side, size.width(), size.height()});
    }
    return side;
}

Result make(const std::optional<QImage>& inMemory, const QString& path, bool blackAndWhite, int maximumSide)
{
    QImage source = inMemory ? *inMemory : (path.isEmpty() ? QImage() : PictureFiles::read(path));
    if (source.isNull())
        return {};
    Result result;
    result.sourceSize = source.size();
    // With a maximum of 1920, 4000 × 3000 becomes 1920 × 1440, while 800 × 600 is kept as it is,
    // not enlarged.
    QImage reduced = source.width() > maximumSide || source.height() > maximumSide
                         ? source.scaled(maximumSide, maximumSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         : source;
    // Lets go of the full-size pixels before the black and white step.
    source = QImage();
    if (blackAndWhite) {
        // The same tonal black and white as the export's, on far fewer pixels.
        ImageProcessor processor;
        WorkingPicture working = WorkingPicture::from(std::move(reduced));
        if (MaybePicture grey = processor.blackAndWhite(working.pixels))
            reduced = toQImage(*grey).copy();
        else
            reduced = toQImage(working.pixels).copy();
    }
    result.picture = reduced.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return result;
}

} // namespace quillmere::app::ArtworkPreview
