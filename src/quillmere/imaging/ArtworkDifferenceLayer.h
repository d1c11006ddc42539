#pragma once

#include "imaging/ArtworkDifferences.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <vector>

class QPainter;

namespace quillmere {

class MainScreenViewModel;

// What the difference map of a document is made from, read on the document's thread so the
// map itself can be made on any thread.
struct ArtworkDifferenceInputs
{
    QImage reference;
    QImage artwork;
    // Artwork pixels to reference pixels, as the overlay's placement shows it.
    QTransform artworkToReference;
    // The reference's value groups: the luminance limits between the value tool's hands.
    std::vector<double> groupLimits;
};

// The inputs of `document` with its overlay laid in `area` (the picture area's points; empty
// means the reference's own pixels). No artwork gives a null artwork.
ArtworkDifferenceInputs differenceInputs(const MainScreenViewModel& document, QSizeF area);

// The luminance limits between the hands of the value tool (each value step takes the
// luminance nearest to its hand), ascending.
std::vector<double> valueGroupLimits(const MainScreenViewModel& document);

// The artwork laid over the reference as the placement shows it, then compared.
ArtworkDifferences differencesOf(const ArtworkDifferenceInputs& inputs);

// Draws the map over `target` (the reference's rectangle) with a small legend in its corner
// (in a GUI application only: the legend's words need its fonts).
void drawArtworkDifferences(QPainter& painter, const QImage& map, const QRectF& target);

} // namespace quillmere
