/*
 * Holds the proportions and texts of the crop presets in one constant table and answers questions
 * about a preset by looking up its row. The preset's enumeration value is the row index, so the
 * table and the enumeration must change together. Ratios are stored for portrait only, and the
 * crop frame's ratio for landscape is derived from them. Titles are translated when asked for,
 * while the ratio labels are shown as stored.
 */
#include "adjust/CropAspectRatio.h"

#include <QCoreApplication>

#include <array>

namespace quillmere {

namespace {

struct PresetInfo
{
    double ratio;
    const char* title;
    const char* portraitLabel;
    const char* landscapeLabel;
};

// One divided by the square root of 2, the width to height ratio of ISO A paper; halving such a
// sheet across its long side keeps the ratio.
constexpr double isoRatio = 0.7071067811865475;

// Indexed by the enumeration's case order.
constexpr std::array<PresetInfo, 12> presets{{
    {isoRatio, QT_TRANSLATE_NOOP("Crop", "A size"), "1 : 1.414", "1.414 : 1"},
    {isoRatio, QT_TRANSLATE_NOOP("Crop", "A size"), "1 : 1.414", "1.414 : 1"},
    {isoRatio, QT_TRANSLATE_NOOP("Crop", "A size"), "1 : 1.414", "1.414 : 1"},
    {isoRatio, QT_TRANSLATE_NOOP("Crop", "A size"), "1 : 1.414", "1.414 : 1"},
    {0.8, QT_TRANSLATE_NOOP("Crop", "8 x 10"), "4 : 5", "5 : 4"},
    {0.5625, QT_TRANSLATE_NOOP("Crop", "9 x 16"), "9 : 16", "16 : 9"},
    {0.75, QT_TRANSLATE_NOOP("Crop", "9 x 12"), "3 : 4", "4 : 3"},
    {0.7857142857142857, QT_TRANSLATE_NOOP("Crop", "11 x 14"), "11 : 14", "14 : 11"},
    {0.75, QT_TRANSLATE_NOOP("Crop", "12 x 16"), "3 : 4", "4 : 3"},
    {0.8, QT_TRANSLATE_NOOP("Crop", "16 x 20"), "4 : 5", "5 : 4"},
    {0.75, QT_TRANSLATE_NOOP("Crop", "18 x 24"), "3 : 4", "4 : 3"},
    {0.8, QT_TRANSLATE_NOOP("Crop", "24 x 30"), "4 : 5", "5 : 4"},
}};

const PresetInfo& info(CropAspectRatioPreset preset)
{
    // `at` checks the index, so a value beyond the last row throws std::out_of_range and does not
    // read past the table.
    return presets.at(static_cast<std::size_t>(preset));
}

} // namespace

namespace CropAspectRatio {

double portraitRatio(CropAspectRatioPreset preset)
{
    return info(preset).ratio;
}

bool isASize(CropAspectRatioPreset preset)
{
    switch (preset) {
    case CropAspectRatioPreset::a5Portrait:
    case CropAspectRatioPreset::a4Portrait:
    case CropAspectRatioPreset::a3Portrait:
    case CropAspectRatioPreset::a2Portrait:
        return true;
    default:
        return false;
    }
}

QString title(CropAspectRatioPreset preset)
{
    // The table only marks its titles for translation; the lookup happens here, so it follows the
    // translator installed at the time of the call. The context must stay "Crop", as in the
    // table's macros.
    return QCoreApplication::translate("Crop", info(preset).title);
}

QString label(CropAspectRatioPreset preset, CropOrientation orientation)
{
    const PresetInfo& i = info(preset);
    return QString::fromLatin1(orientation == CropOrientation::portrait ? i.portraitLabel : i.landscapeLabel);
}

QString orientationTitle(CropOrientation orientation)
{
    // The suffix makes the source text distinct for translators. It is removed from the result
    // below, and a translation without that exact suffix is shown unchanged.
    const QString text = orientation == CropOrientation::portrait
                             ? QCoreApplication::translate("Crop", "Portrait (Orientation)")
                             : QCoreApplication::translate("Crop", "Landscape (Orientation)");
    QString shown = text;
    return shown.remove(QStringLiteral(" (Orientation)"));
}

QList<CropAspectRatioPreset> aSizeOptions()
{
    // One entry stands for all four A cases, since they share ratio, title and labels.
    return {CropAspectRatioPreset::a4Portrait};
}

QList<CropAspectRatioPreset> canvasOptions()
{
    using P = CropAspectRatioPreset;
    // This is display order, not table order: 9 x 16 comes before 8 x 10 here.
    return {P::canvas9x16,  P::canvas8x10,  P::canvas9x12,  P::canvas11x14,
            P::canvas12x16, P::canvas16x20, P::canvas18x24, P::canvas24x30};
}

} // namespace CropAspectRatio

double cropAspectRatio(CropOrientation orientation, CropAspectRatioPreset preset)
{
    const double ratio = CropAspectRatio::portraitRatio(preset);
    // The table has no zero ratio, so the reciprocal is defined; 0.8 becomes 1.25 in landscape.
    return orientation == CropOrientation::portrait ? ratio : 1.0 / ratio;
}

} // namespace quillmere
