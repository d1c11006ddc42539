#include "models/DefaultHands.h"

#include <algorithm>

namespace quillmere {

std::pair<double, double> luminanceRange(const QImage& picture)
{
    if (picture.isNull())
        return {0.0, 1.0};
    // Premultiplied RGBA, 8 bits a channel, rows of width × 4 bytes: red is byte 0.
    const QImage bitmap = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull())
        return {0.0, 1.0};
    const uchar* bytes = bitmap.constBits();
    const qsizetype size = bitmap.sizeInBytes();
    float minimum = 1.0f;
    float maximum = 0.0f;
    for (qsizetype offset = 0; offset + 2 < size; offset += 16) {
        const float luma = float(bytes[offset]) / 255.0f * 0.299f
                           + float(bytes[offset + 1]) / 255.0f * 0.587f
                           + float(bytes[offset + 2]) / 255.0f * 0.114f;
        minimum = std::min(minimum, luma);
        maximum = std::max(maximum, luma);
    }
    return {minimum, maximum};
}

QList<Colour> greyRamp(qint64 count)
{
    QList<Colour> greys;
    for (qint64 i = 0; i < count; ++i)
        greys.push_back(Colour::grey(count > 1 ? double(i) / double(count - 1) : 0.0));
    return greys;
}

HandList makeDefaultHands(const QImage& picture, qint64 count)
{
    if (count < 2)
        return {};
    return makeDefaultHands(luminanceRange(picture), count);
}

HandList makeDefaultHands(std::pair<double, double> luminance, qint64 count)
{
    if (count < 2)
        return {};
    const auto [mn, mx] = luminance;
    const QList<Colour> greys = greyRamp(count);
    HandList hands;
    hands.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const double lo = double(i) / double(count);
        const double hi = double(i + 1) / double(count);
        const double mid = (lo + hi) * 0.5;
        double input = mn + (mx - mn) * mid;
        // The last step sits a little lower so the brightest highlights still reach it.
        if (i == count - 1)
            input *= 0.95;
        Hand hand;
        hand.id = QUuid::createUuid();
        hand.defaultInput = hand.updatedInput = input;
        hand.initialPosition = hand.position = mid;
        // The lower half paints its band's bottom, the upper half its top: black and white
        // at the ends, and an even split skips the middle grey.
        hand.output = i < count / 2 ? lo : hi;
        hand.color = greys[i];
        hand.isSelected = false;
        hands.push_back(hand);
    }
    return hands;
}

} // namespace quillmere
