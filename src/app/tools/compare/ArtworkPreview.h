#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quillmere::app {

// The artwork as the compare overlay shows it: read once, reduced once, and turned black and
// white when asked. A 12-megapixel photo would otherwise be uploaded and sampled at full
// size on every frame of a gesture; the overlay never shows it larger than the screen.
namespace ArtworkPreview {

// The longest side of the shown artwork, at least: a screen's own size is used when larger
// (the overlay is never shown larger than the screen but while zoomed).
inline constexpr int minimumMaximumSide = 1024;
// The cap for this computer's largest screen, in device pixels.
int maximumSideForScreens();

struct Result
{
    QImage picture;   // reduced, possibly black and white; null when none could be read
    QSize sourceSize; // the artwork's own size: its proportions place the overlay
};

// `inMemory` when the document holds the picture, else the file at `path` is read; reduced
// to fit `maximumSide` × `maximumSide`.
Result make(const std::optional<QImage>& inMemory, const QString& path, bool blackAndWhite, int maximumSide);

} // namespace ArtworkPreview

} // namespace quillmere::app
