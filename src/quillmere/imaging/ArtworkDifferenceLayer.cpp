/*
 * Gathers what a comparison of reference and artwork needs, computes the difference map from it,
 * and paints that map with a legend. Control runs from differenceInputs, which alone reads the
 * document together with valueGroupLimits, to differencesOf, which works only from the gathered
 * values, and then to drawArtworkDifferences, which takes the finished picture. A null reference
 * or artwork passes down this path as an empty result, and the drawing step then leaves the
 * painter untouched.
 */
#include "imaging/ArtworkDifferenceLayer.h"

#include "adjust/AlignedPlacement.h"
#include "models/MainScreenViewModel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace quillmere {

namespace {

// The artwork is laid over the reference at about the size the map is made at.
constexpr int layingSide = 1024;

} // namespace

// Since a luminance belongs to its nearest hand, each limit is the midpoint of two neighbouring
// hands: hands at 0.2, 0.6 and 0.9 give 0.4 and 0.75. The midpoints hold only for sorted inputs,
// as the hands may come in another order.
std::vector<double> valueGroupLimits(const MainScreenViewModel& document)
{
    std::vector<double> inputs;
    for (const Hand& hand : document.valuesModel()->hands())
        inputs.push_back(std::clamp(hand.updatedInput, 0.0, 1.0));
    std::sort(inputs.begin(), inputs.end());
    std::vector<double> limits;
    for (size_t i = 1; i < inputs.size(); ++i)
        limits.push_back((inputs[i - 1] + inputs[i]) / 2);
    // Fewer than two hands leave no midpoint, so the range is split into four equal groups.
    if (limits.empty())
        limits = {0.25, 0.5, 0.75};
    return limits;
}

ArtworkDifferenceInputs differenceInputs(const MainScreenViewModel& document, QSizeF area)
{
    ArtworkDifferenceInputs inputs;
    inputs.reference = document.image();
    inputs.artwork = document.artworkToCompareImage().value_or(QImage());
    inputs.groupLimits = valueGroupLimits(document);
    if (inputs.reference.isNull() || inputs.artwork.isNull())
        return inputs;
    const QSizeF referenceSize(inputs.reference.size());
    // The placement is measured in the area's points, so a different area gives a different
    // transform for the same stored placement.
    inputs.artworkToReference = artworkToReference(*document.artworkComparePinchToZoomViewModel(), referenceSize,
                                                   area.isEmpty() ? referenceSize : area,
                                                   QSizeF(inputs.artwork.size()));
    return inputs;
}

ArtworkDifferences differencesOf(const ArtworkDifferenceInputs& inputs)
{
    if (inputs.reference.isNull() || inputs.artwork.isNull())
        return {};
    const QSize referenceSize = inputs.reference.size();
    // The factor never exceeds 1, so a small reference is not enlarged; one of 4096 × 3072 gets
    // 0.25 and is laid at 1024 × 768.
    const double factor = std::min(1.0, double(layingSide) / std::max(referenceSize.width(), referenceSize.height()));
    QImage laid(std::max(1, int(referenceSize.width() * factor)), std::max(1, int(referenceSize.height() * factor)),
                QImage::Format_ARGB32_Premultiplied);
    // What stays transparent counts as not covered by the photo, and is left unmarked by the
    // comparison.
    laid.fill(Qt::transparent);
    {
        // A 12-megapixel photo is reduced once before it is laid, not filtered at full size.
        const QSize reducedSize = inputs.artwork.size().scaled(laid.size() * 2, Qt::KeepAspectRatio)
                                      .boundedTo(inputs.artwork.size());
        const QImage reduced = inputs.artwork.scaled(reducedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The enclosing block ends this painter before the laid image is read.
        QPainter painter(&laid);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The last transform set applies first: a point goes from reduced to full artwork pixels,
        // then to reference pixels, then to laid pixels. Reordering these calls would misplace the
        // artwork.
        painter.scale(factor, factor);
        painter.setTransform(inputs.artworkToReference, true);
        painter.scale(double(inputs.artwork.width()) / reduced.width(), double(inputs.artwork.height()) / reduced.height());
        painter.drawImage(QPointF(0, 0), reduced);
    }
    return artworkDifferences(inputs.reference, laid, inputs.groupLimits);
}

void drawArtworkDifferences(QPainter& painter, const QImage& map, const QRectF& target)
{
    if (map.isNull() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, map);
    // Words need the fonts, which only a GUI application has: the command line's exports
    // carry the map without its legend.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        painter.restore();
        return;
    }

    // The legend: four swatches with their words, in the top-left corner, sized to the picture.
    const double unit = std::max(8.0, std::min(target.width(), target.height()) / 40);
    QFont font = painter.font();
    font.setPixelSize(int(unit * 1.1));
    painter.setFont(font);
    const struct
    {
        QColor colour;
        const char* text;
    } entries[] = {
        {ArtworkDifferences::lighterColour(), QT_TRANSLATE_NOOP("ArtworkDifferences", "Artwork lighter")},
        {ArtworkDifferences::darkerColour(), QT_TRANSLATE_NOOP("ArtworkDifferences", "Artwork darker")},
        {ArtworkDifferences::referenceOutlineColour(), QT_TRANSLATE_NOOP("ArtworkDifferences", "Reference edge")},
        {ArtworkDifferences::artworkOutlineColour(), QT_TRANSLATE_NOOP("ArtworkDifferences", "Artwork edge")},
    };
    const QFontMetricsF metrics(font);
    double textWidth = 0;
    // Measured on the translated words, so the box fits whichever language is shown.
    for (const auto& entry : entries)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(QCoreApplication::translate("ArtworkDifferences", entry.text)));
    const QRectF box(target.left() + unit, target.top() + unit, unit * 3 + textWidth, unit * (1.6 * 4 + 0.8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRoundedRect(box, unit / 2, unit / 2);
    // Rows are 1.6 units apart from 0.6 down; the last begins at 5.4 and its text ends at 6.8,
    // inside the box's 7.2.
    for (int i = 0; i < 4; ++i) {
        const double y = box.top() + unit * (0.6 + 1.6 * i);
        painter.setBrush(entries[i].colour);
        // The previous row's text left a white pen, which would outline this swatch.
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(box.left() + unit * 0.6, y + unit * 0.2, unit, unit));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(box.left() + unit * 2.2, y, textWidth + unit, unit * 1.4), Qt::AlignVCenter,
                         QCoreApplication::translate("ArtworkDifferences", entries[i].text));
    }
    painter.restore();
}

} // namespace quillmere
