/*
 * Splits the text of a JSON array into views of its elements in one pass, without building a parse
 * tree. The views point into the caller's text and are valid only as long as it is.
 */
#include "models/JsonArraySlices.h"

namespace quillmere {

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::optional<std::vector<std::string_view>> jsonArraySlices(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpace = [&] {
        while (i < n && isJsonSpace(text[i]))
            ++i;
    };
    skipSpace();
    if (i == n || text[i] != '[')
        return std::nullopt;
    ++i;
    std::vector<std::string_view> slices;
    skipSpace();
    if (i < n && text[i] == ']') {
        ++i;
        skipSpace();
        return i == n ? std::optional(slices) : std::nullopt;
    }
    // Each turn takes one element up to a comma or closing bracket at depth 0. `[1, {"a":[2,3]} ]`
    // gives `1` and `{"a":[2,3]}`: the inner comma is met at depth 2 and passed over.
    while (true) {
        skipSpace();
        const std::size_t start = i;
        int depth = 0;
        bool ended = false;
        while (i < n && !ended) {
            const char c = text[i];
            if (c == '"') {
                // A string: up to the next quote not escaped by a backslash.
                for (++i; i < n && text[i] != '"'; ++i)
                    if (text[i] == '\\')
                        ++i;
                if (i >= n)
                    return std::nullopt;
            } else if (c == '{' || c == '[') {
                // Both kinds of bracket share one counter, so `{]` counts as balanced here and is
                // left for the element's own parse to reject.
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) {
                    if (c == '}')
                        return std::nullopt;
                    ended = true;
                    break;
                }
                --depth;
            } else if (c == ',' && depth == 0) {
                ended = true;
                break;
            }
            ++i;
        }
        // The text ran out before a comma or the closing bracket, as in `[1, 2`.
        if (!ended)
            return std::nullopt;
        std::size_t end = i;
        while (end > start && isJsonSpace(text[end - 1]))
            --end;
        if (end == start)
            return std::nullopt; // "[1,,2]", "[1,]"
        slices.push_back(text.substr(start, end - start));
        if (text[i] == ']') {
            ++i;
            skipSpace();
            return i == n ? std::optional(slices) : std::nullopt;
        }
        ++i; // the comma
    }
}

} // namespace quillmere
