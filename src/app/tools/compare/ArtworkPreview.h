#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quillmere::app {

// The artwork as the compare overlay shows it: read once, reduced once, and turned black and
// white when asked. A 12-megapixel photo would otherwise be uploaded and sampled at full
// size on every frame of a gesture; the overlay never shows it larger than the screen.
namespace ArtworkPreview {

// The longest side of the shown artwork. Twice a large picture area, so a zoomed overlay
// still shows the photo's detail.
inline constexpr int maximumSide = 2048;

struct Result
{
    QImage picture;   // reduced, possibly black and white; null when none could be read
    QSize sourceSize; // the artwork's own size: its proportions place the overlay
};

// `inMemory` when the document holds the picture, else the file at `path` is read.
Result make(const std::optional<QImage>& inMemory, const QString& path, bool blackAndWhite);

} // namespace ArtworkPreview

} // namespace quillmere::app
