#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quillmere {

// The texts of the elements of a JSON array, found without parsing them: brackets and
// braces are counted outside strings. Each element can then be parsed and used on its own,
// so a large collection never holds all of its documents' parse trees at once.
//
// Nothing when the text is not an array of non-empty elements as far as this can tell (not
// an array, unbalanced, an empty element, text after the end). It does not check the
// elements themselves: parsing each does.
std::optional<std::vector<std::string_view>> jsonArraySlices(std::string_view text);

} // namespace quillmere
