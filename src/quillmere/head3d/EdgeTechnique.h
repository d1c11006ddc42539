#pragma once

// The outline technique of the head simplification guide: its description (passes,
// sequence, symbols, targets), the run-time symbol values and the reload signature.

#include "head3d/SoftwareRenderer.h"
#include "models/Colour.h"

#include <QSizeF>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <variant>

namespace quillmere::head3d {

// Built once and reused.
const nlohmann::json& edgeTechniqueDescription();

using SymbolValue = std::variant<float, glm::vec3, glm::vec4, glm::mat4>;

// A technique made from the description, with the values given to its symbols.
struct EdgeTechnique
{
    std::map<std::string, SymbolValue> symbols;

    void setValue(const std::string& symbol, SymbolValue value) { symbols[symbol] = std::move(value); }
    template <class T>
    std::optional<T> value(const std::string& symbol) const
    {
        const auto it = symbols.find(symbol);
        if (it == symbols.end() || !std::holds_alternative<T>(it->second))
            return std::nullopt;
        return std::get<T>(it->second);
    }

    // The outline pass's settings as the symbols hold them.
    OutlineSettings outlineSettings() const;
};

// Writes every run-time value: scale, both colours, the thresholds, the resolution and the
// inverse projection. Nothing without a camera.
void applyTechniqueSymbols(EdgeTechnique& technique, const ViewProjection* camera, const Colour& outlineColour,
                           QSizeF resolution);

// Hash of the colour's components, the view's size (single precision) and the focal length.
std::size_t techniqueReloadSignature(const Colour& outlineColour, QSizeF viewSize, double focalLength);

} // namespace quillmere::head3d
