#pragma once

#include <QColor>
#include <QImage>

#include <opencv2/core/mat.hpp>

#include <vector>

namespace quillmere {

// Where an aligned artwork departs from the reference, drawn as a painter reads it at a
// glance: the outlines of both in two colours where they do not coincide, and a translucent
// warm (artwork lighter) or cool (artwork darker) map where the artwork's value falls in
// another of the reference's value groups. Everything finer than a teacher would point at
// (paper texture, the photo's grain, edges off by a little) is left out.
struct ArtworkDifferences
{
    // Transparent where nothing departs; the reference's proportions, at a working size.
    QImage picture;
    // The same marks as masks (255 = marked), for measuring.
    cv::Mat lighter;
    cv::Mat darker;
    cv::Mat referenceOutline; // the reference's outline where the artwork has none
    cv::Mat artworkOutline;   // the artwork's outline where the reference has none

    static QColor lighterColour() { return QColor(255, 128, 32); }
    static QColor darkerColour() { return QColor(40, 140, 255); }
    static QColor referenceOutlineColour() { return QColor(64, 230, 110); }
    static QColor artworkOutlineColour() { return QColor(240, 50, 200); }
};

// `artwork` is already in the reference's frame (any size of the same proportions); its
// transparent pixels are where the photo does not reach, and are never marked.
// `groupLimits` are the reference's value groups as ascending luminance limits in 0…1 (the
// luminance where one group ends and the next begins).
ArtworkDifferences artworkDifferences(const QImage& reference, const QImage& artwork,
                                      const std::vector<double>& groupLimits);

} // namespace quillmere
