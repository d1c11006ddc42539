#include "models/JsonArraySlices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillmere;

namespace {

struct Case
{
    const char* text;
    std::optional<std::vector<std::string>> slices;
};

} // namespace

// Each element's text exactly, whatever brackets, commas or escaped quotes its strings
// hold; and nothing for what is not an array of elements, so the caller reads it whole.
TEST(JsonArraySlices, FindsEachElementOrNothing)
{
    using S = std::vector<std::string>;
    const Case cases[] = {
        {"[]", S{}},
        {" \n[ ]\r\n", S{}},
        {R"([{"a":1}])", S{R"({"a":1})"}},
        {R"([ {"a":"],}{["} , {"b":[1,{"c":2}]} ])", S{R"({"a":"],}{["})", R"({"b":[1,{"c":2}]})"}},
        {R"([{"q":"say \"]\" \\"},{"r":"\\\\"}])", S{R"({"q":"say \"]\" \\"})", R"({"r":"\\\\"})"}},
        {R"([1, "two", null])", S{"1", R"("two")", "null"}},
        {R"({"a":1})", std::nullopt},
        {"", std::nullopt},
        {"[", std::nullopt},
        {R"([{"a":1})", std::nullopt},
        {R"([{"a":"unterminated])", std::nullopt},
        {"[1,]", std::nullopt},
        {"[,1]", std::nullopt},
        {"[1,,2]", std::nullopt},
        {"[1] x", std::nullopt},
        {"[1}]", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = jsonArraySlices(c.text);
        ASSERT_EQ(found.has_value(), c.slices.has_value()) << c.text;
        if (!found)
            continue;
        const S texts(found->begin(), found->end());
        EXPECT_EQ(texts, *c.slices) << c.text;
    }
}
