/*
 * Converts value types to and from JSON, raising DecodeError for a value of the wrong kind, length
 * or range. Double-based types share one number check, and the float-based vectors add a range
 * check on top of it. An error starts without a path at the value that failed; enclosing decoders
 * catch it and throw a copy with their own key or index in front.
 */
#include "models/ValueCodecs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quillmere {

namespace {

// Being noreturn lets a decoder end on this call without a return statement, as the integer one
// does.
[[noreturn]] void typeMismatch(const char* expected, const Json& json)
{
    throw DecodeError(std::string("Expected to decode ") + expected + " but found "
                      + json.type_name() + " instead.");
}

double number(const Json& json, const char* expected)
{
    // Integers count as numbers too, so a stored 7 decodes as 7.0.
    if (!json.is_number())
        typeMismatch(expected, json);
    return json.get<double>();
}

// A number stored for a single-precision field. One beyond the float range would become
// infinity, which JSON cannot hold: written back it would read as null and make the whole
// collection unreadable. It fails here, at the value, as any other wrong value does.
float floatNumber(const Json& json)
{
    // Only overflow is refused: a value too small for a float, such as 1e-50, rounds to zero and
    // passes.
    const float value = float(number(json, "Float"));
    if (std::isinf(value))
        throw DecodeError("Number " + json.dump() + " does not fit in Float.");
    return value;
}

// Decodes a fixed-length array of numbers, failing with `countError` on any other length.
template <std::size_t N>
std::array<double, N> numbers(const Json& json, const char* countError, const char* expected)
{
    if (!json.is_array())
        typeMismatch("Array", json);
    // The length is checked before any element, so a short array that also holds text reports the
    // count error.
    if (json.size() != N)
        throw DecodeError(countError);
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        try {
            values[i] = number(json[i], expected);
        } catch (const DecodeError& error) {
            throw error.underIndex(i);
        }
    }
    return values;
}

} // namespace

// The base class is initialised before the members, so the full message is composed before the two
// strings are moved from.
DecodeError::DecodeError(std::string description, std::string codingPath)
    : std::runtime_error(codingPath.empty() ? description : codingPath + ": " + description)
    , m_description(std::move(description))
    , m_codingPath(std::move(codingPath))
{
}

DecodeError DecodeError::under(const std::string& key) const
{
    std::string path = key;
    // Paths grow from the inside out: "linesColour" under "gridModel" gives
    // "gridModel.linesColour", and index 2 then gives "[2].gridModel.linesColour". No dot goes
    // before a bracket, so "[3]" under "hands" becomes "hands[3]".
    if (!m_codingPath.empty())
        path += (m_codingPath.front() == '[' ? "" : ".") + m_codingPath;
    return DecodeError(m_description, path);
}

DecodeError DecodeError::underIndex(std::size_t index) const
{
    return under("[" + std::to_string(index) + "]");
}

QString identifierText(const QUuid& id)
{
    // QUuid writes lower-case digits, so the upper-case stored form has to be made here.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString newIdentifierText()
{
    return identifierText(QUuid::createUuid());
}

double shortestDouble(float value)
{
    if (!std::isfinite(value))
        return value;
    char text[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float. It
    // writes no terminator, which strtod needs; a float's shortest form leaves ample room for one
    // in the buffer.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

bool Codec<bool>::decode(const Json& json)
{
    if (!json.is_boolean())
        typeMismatch("Bool", json);
    return json.get<bool>();
}

qint64 Codec<qint64>::decode(const Json& json)
{
    if (json.is_number_integer()) {
        // The JSON library converts unsigned to signed without a range check, so
        // 9223372036854775808 would otherwise come back negative.
        if (json.is_number_unsigned()
            && json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw DecodeError("Number " + json.dump() + " does not fit in Int.");
        return json.get<std::int64_t>();
    }
    if (json.is_number_float()) {
        // 7.0 is accepted as 7; 7.5 or 1e300 are not integers.
        const double value = json.get<double>();
        // The lower bound is inclusive because -2^63 fits in qint64; the upper is exclusive
        // because 2^63 does not, and the largest qint64 has no exact double.
        if (std::trunc(value) == value && value >= -9.2233720368547758e18 && value < 9.2233720368547758e18)
            return static_cast<qint64>(value);
        throw DecodeError("Number " + json.dump() + " is not representable in Int.");
    }
    typeMismatch("Int", json);
}

double Codec<double>::decode(const Json& json)
{
    return number(json, "Double");
}

QString Codec<QString>::decode(const Json& json)
{
    if (!json.is_string())
        typeMismatch("String", json);
    return QString::fromStdString(json.get<std::string>());
}

Json Codec<Colour>::encode(const Colour& value)
{
    return Json::array({value.red, value.green, value.blue, value.alpha});
}

Colour Codec<Colour>::decode(const Json& json)
{
    const auto c = numbers<4>(json, "Invalid color components", "Double");
    return {c[0], c[1], c[2], c[3]};
}

Json Codec<SCNVector3>::encode(const SCNVector3& value)
{
    return Json::array({shortestDouble(value.x), shortestDouble(value.y), shortestDouble(value.z)});
}

SCNVector3 Codec<SCNVector3>::decode(const Json& json)
{
    if (!json.is_array())
        typeMismatch("Array", json);
    if (json.size() != 3)
        throw DecodeError("Expected 3 elements for SCNVector3");
    // The elements are read here and not through numbers<3>, so that each one gets the float range
    // check.
    float c[3];
    for (std::size_t i = 0; i < 3; ++i) {
        try {
            c[i] = floatNumber(json[i]);
        } catch (const DecodeError& error) {
            throw error.underIndex(i);
        }
    }
    return {c[0], c[1], c[2]};
}

Json Codec<SCNVector4>::encode(const SCNVector4& value)
{
    // Insertion order is the order in the file, so these assignments must stay x, y, z, w.
    // Decoding looks members up by name and accepts them in any order.
    Json object = Json::object();
    object["x"] = shortestDouble(value.x);
    object["y"] = shortestDouble(value.y);
    object["z"] = shortestDouble(value.z);
    object["w"] = shortestDouble(value.w);
    return object;
}

SCNVector4 Codec<SCNVector4>::decode(const Json& json)
{
    if (!json.is_object())
        typeMismatch("Dictionary", json);
    float c[4];
    const char* keys[] = {"x", "y", "z", "w"};
    for (int i = 0; i < 4; ++i) {
        const auto member = json.find(keys[i]);
        if (member == json.end())
            throw DecodeError(std::string("No value associated with key \"") + keys[i] + "\".");
        // Only a bad value gets the key added to its path; a missing member is reported above with
        // the key in the message itself.
        try {
            c[i] = floatNumber(*member);
        } catch (const DecodeError& error) {
            throw error.under(keys[i]);
        }
    }
    return {c[0], c[1], c[2], c[3]};
}

Json Codec<PointF>::encode(const PointF& value)
{
    return Json::array({value.x, value.y});
}

PointF Codec<PointF>::decode(const Json& json)
{
    const auto c = numbers<2>(json, "Expected 2 elements for CGPoint", "Double");
    return {c[0], c[1]};
}

Json Codec<SizeF>::encode(const SizeF& value)
{
    return Json::array({value.width, value.height});
}

SizeF Codec<SizeF>::decode(const Json& json)
{
    const auto c = numbers<2>(json, "Expected 2 elements for CGSize", "Double");
    return {c[0], c[1]};
}

QUuid Codec<QUuid>::decode(const Json& json)
{
    const QString text = Codec<QString>::decode(json);
    // Only the plain 36-character form is an identifier; QUuid would also take braces.
    const QUuid id = text.size() == 36 ? QUuid::fromString(text) : QUuid();
    // A failed parse yields the null identifier, which the all-zero text also decodes to;
    // comparing the text tells the two apart.
    if (id.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
        throw DecodeError("Attempted to decode UUID from invalid UUID string.");
    return id;
}

} // namespace quillmere
