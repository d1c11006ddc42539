#pragma once

// The stored JSON form of every value type a document holds: one `Codec<T>` per type,
// each with `encode` and `decode`. Decoding failures throw `DecodeError`; callers add the
// path of keys on the way out so the message says where the collection is broken.

#include "models/Colour.h"
#include "models/Geometry.h"
#include "models/SCNVector.h"

#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace quillmere {

// Keeps members in the order they were written: stored objects list their keys in a
// fixed order, and that order is part of the file format.
using Json = nlohmann::ordered_json;

class DecodeError : public std::runtime_error
{
public:
    explicit DecodeError(std::string description, std::string codingPath = {});

    // The failure itself, for example "Invalid color components".
    const std::string& description() const { return m_description; }
    // Where it happened, for example "[2].gridModel.linesColour".
    const std::string& codingPath() const { return m_codingPath; }

    DecodeError under(const std::string& key) const;
    DecodeError underIndex(std::size_t index) const;

private:
    std::string m_description;
    std::string m_codingPath;
};

// Text of a fresh random identifier: upper-case, hyphenated, 36 characters.
QString newIdentifierText();
QString identifierText(const QUuid& id);

// The double a float reads as when written in its shortest decimal form, so 0.1f is
// stored as 0.1 and not as 0.10000000149011612.
double shortestDouble(float value);

template <class T, class Enable = void>
struct Codec;

template <>
struct Codec<bool>
{
    static Json encode(bool value) { return value; }
    static bool decode(const Json& json);
};

template <>
struct Codec<qint64>
{
    static Json encode(qint64 value) { return static_cast<std::int64_t>(value); }
    static qint64 decode(const Json& json);
};

template <>
struct Codec<double>
{
    static Json encode(double value) { return value; }
    static double decode(const Json& json);
};

template <>
struct Codec<QString>
{
    static Json encode(const QString& value) { return value.toStdString(); }
    static QString decode(const Json& json);
};

template <>
struct Codec<Colour>
{
    static Json encode(const Colour& value);
    static Colour decode(const Json& json);
};

template <>
struct Codec<SCNVector3>
{
    static Json encode(const SCNVector3& value);
    static SCNVector3 decode(const Json& json);
};

template <>
struct Codec<SCNVector4>
{
    static Json encode(const SCNVector4& value);
    static SCNVector4 decode(const Json& json);
};

template <>
struct Codec<PointF>
{
    static Json encode(const PointF& value);
    static PointF decode(const Json& json);
};

template <>
struct Codec<SizeF>
{
    static Json encode(const SizeF& value);
    static SizeF decode(const Json& json);
};

template <>
struct Codec<QUuid>
{
    static Json encode(const QUuid& value) { return identifierText(value).toStdString(); }
    static QUuid decode(const Json& json);
};

// Enumerations registered with Q_ENUM_NS are stored by case name.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static Json encode(E value)
    {
        return QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    }
    static E decode(const Json& json)
    {
        const QString name = Codec<QString>::decode(json);
        bool ok = false;
        const int value = QMetaEnum::fromType<E>().keyToValue(name.toUtf8().constData(), &ok);
        if (!ok)
            throw DecodeError("Cannot initialize " + std::string(QMetaEnum::fromType<E>().name())
                              + " from invalid String value " + name.toStdString());
        return static_cast<E>(value);
    }
};

template <class T>
struct Codec<QList<T>>
{
    static Json encode(const QList<T>& values)
    {
        Json array = Json::array();
        for (const T& value : values)
            array.push_back(Codec<T>::encode(value));
        return array;
    }
    static QList<T> decode(const Json& json)
    {
        if (!json.is_array())
            throw DecodeError("Expected to decode Array but found " + std::string(json.type_name())
                              + " instead.");
        QList<T> values;
        values.reserve(static_cast<qsizetype>(json.size()));
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                values.push_back(Codec<T>::decode(json[i]));
            } catch (const DecodeError& error) {
                throw error.underIndex(i);
            }
        }
        return values;
    }
};

// An absent value is written as JSON null; objects that omit absent members instead say
// so in their field tables.
template <class T>
struct Codec<std::optional<T>>
{
    static Json encode(const std::optional<T>& value)
    {
        return value ? Codec<T>::encode(*value) : Json(nullptr);
    }
    static std::optional<T> decode(const Json& json)
    {
        if (json.is_null())
            return std::nullopt;
        return Codec<T>::decode(json);
    }
};

} // namespace quillmere
