#pragma once

#include <QMetaType>
#include <QObject>
#include <array>
#include <cstddef>

namespace quillmere {

// An sRGB colour with opacity. Components may lie outside 0…1 (extended range) and are
// kept as doubles so a stored colour reads back exactly.
struct Colour
{
    Q_GADGET
    Q_PROPERTY(double red MEMBER red)
    Q_PROPERTY(double green MEMBER green)
    Q_PROPERTY(double blue MEMBER blue)
    Q_PROPERTY(double alpha MEMBER alpha)

public:
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Colour white() { return {1, 1, 1, 1}; }
    static constexpr Colour black() { return {0, 0, 0, 1}; }
    static constexpr Colour clear() { return {0, 0, 0, 0}; }
    static constexpr Colour grey(double level) { return {level, level, level, 1}; }
    // The platform blue of the dark scheme, the default of the armatures' added lines.
    static constexpr Colour systemBlue() { return {10.0 / 255, 132.0 / 255, 1, 1}; }

    // The form the GPU-style kernels take: red, green, blue, alpha narrowed to floats.
    std::array<float, 4> toFloats() const;

    friend bool operator==(const Colour&, const Colour&) = default;
};

std::size_t hashValue(const Colour& colour);

} // namespace quillmere

Q_DECLARE_METATYPE(quillmere::Colour)
