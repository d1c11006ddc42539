#pragma once

// The range a model's field table gives a stored number, so a screen that offers the same
// range (a slider, a stepper) takes it from there instead of repeating it.

#include "models/FieldTable.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace quillmere {

template <Described M, class T>
std::pair<T, T> fieldBounds(const char* name)
{
    std::optional<std::pair<T, T>> found;
    forEachField<M>([&](const auto& field) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(field)>::Type, T>) {
            if (std::strcmp(field.name, name) == 0)
                found = field.bounds;
        }
    });
    if (!found)
        throw std::logic_error(std::string("no bounded field ") + name);
    return *found;
}

} // namespace quillmere
