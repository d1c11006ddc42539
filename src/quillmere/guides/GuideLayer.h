#pragma once

#include <QSizeF>

class QPainter;

namespace quillmere {

class MainScreenViewModel;

// The width of guide lines in an exported picture of `output` points that was laid out on
// screen at `reference`: thickened as much as the picture grew (the lesser of the two
// axes), never thinner than 1; 1 when the layout size is unknown (0 or less).
double guideLineWidth(QSizeF output, QSizeF reference);

// The parts of the guide layer after the five line guides. An export draws them all; the
// editing screen leaves out a part while an overlay of its own shows it (with handles).
struct GuideLayerParts
{
    bool dynamicSymmetryAddedLines = true;
    bool harmonicArmatureAddedLines = true;
    bool goldenSpiral = true;
};

// Draws the composition guides of an exported picture into (0, 0, output): the five line
// guides, the added lines of dynamic symmetry and of the harmonic armature (their
// positions scaled from the layout size and kept inside the picture), then the golden
// spiral. The caller has set up the flip transform.
void drawGuideLayer(QPainter& painter, const MainScreenViewModel& document, QSizeF output, QSizeF reference,
                    GuideLayerParts parts = {});

} // namespace quillmere
