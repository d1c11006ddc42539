#pragma once

// Each model describes its fields once, in a table returned by its static `fields()`:
// the property name, the stored key, how the key is read, and the member that holds it.
// Writing, reading, equality, hashing and writing one field by its key (the CLI's `set`)
// all walk that table, so a field added to a model is added in one place.
//
// Entries, in stored key order:
//   QM_REQUIRED(name)                     key = name, must be present
//   QM_REQUIRED_KEY(name, "key")          stored under another key
//   QM_OPTIONAL(name, fallback)           absent or null reads as `fallback`
//   QM_OPTIONAL_KEY(name, "key", fallback)
//   QM_NOT_STORED(name)                   never written, default when read, compared
//   QM_WORKING_STATE(name)                never written, not compared, not hashed
//   QM_REQUIRED_BOUNDED(name, low, high)  as QM_REQUIRED; a stored number outside
//                                         low…high is read as the nearest end
// Bounds are for numbers that drive work (a grid of 4294967297 lines, a blur wider than
// any picture): a stored document comes from outside and must not hang the program.
// The model's own setters stay unclamped; only reading the stored form bounds them.
// An optional field whose type is std::optional is left out of the object when absent.

#include "models/ValueCodecs.h"

#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace quillmere {

// Hash of any stored value; the value types provide their own `hashValue`.
inline std::size_t hashValue(bool v) { return v ? 1 : 0; }
inline std::size_t hashValue(qint64 v) { return std::hash<qint64>{}(v); }
inline std::size_t hashValue(double v) { return hashing::ofDouble(v); }
inline std::size_t hashValue(const QString& v) { return qHash(v); }
inline std::size_t hashValue(const QUuid& v) { return qHash(v); }
template <class E>
    requires std::is_enum_v<E>
std::size_t hashValue(E v)
{
    return static_cast<std::size_t>(v);
}
template <class T>
std::size_t hashValue(const std::optional<T>& v)
{
    return v ? hashValue(*v) * 31 + 1 : 0;
}
template <class T>
std::size_t hashValue(const QList<T>& values)
{
    std::size_t seed = static_cast<std::size_t>(values.size());
    for (const T& value : values)
        hashing::combine(seed, hashValue(value));
    return seed;
}

namespace fields {

enum class Storage { required, optional, notStored, workingState };

template <class M, class T>
struct Field
{
    using Model = M;
    using Type = T;
    const char* name;
    const char* key;
    T M::*member;
    Storage storage;
    T fallback;
    std::optional<std::pair<T, T>> bounds = std::nullopt;

    T bounded(T value) const
    {
        if constexpr (std::is_arithmetic_v<T>) {
            if (bounds)
                return std::clamp(value, bounds->first, bounds->second);
        }
        return value;
    }

    bool isStored() const { return storage == Storage::required || storage == Storage::optional; }
    bool isCompared() const { return storage != Storage::workingState; }
};

template <class M, class T>
Field<M, T> make(const char* name, const char* key, T M::*member, Storage storage, T fallback = T{})
{
    return {name, key, member, storage, std::move(fallback)};
}

template <class M, class T>
Field<M, T> bounded(Field<M, T> field, T low, T high)
{
    field.bounds = std::pair{low, high};
    return field;
}

template <class T>
struct IsOptional : std::false_type
{
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{
};

} // namespace fields

template <class M>
concept Described = requires { M::fields(); };

template <Described M, class F>
void forEachField(F&& f)
{
    std::apply([&](const auto&... field) { (f(field), ...); }, M::fields());
}

template <Described M>
Json encodeFields(const M& model)
{
    Json object = Json::object();
    forEachField<M>([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::Type;
        if constexpr (requires { Codec<T>::encode(std::declval<T>()); }) {
            if (!field.isStored())
                return;
            const T& value = model.*(field.member);
            if constexpr (fields::IsOptional<T>::value) {
                if (!value)
                    return;
            }
            object[field.key] = Codec<T>::encode(value);
        }
    });
    return object;
}

// Reads every stored field into `model` without going through the setters, so no rule
// that reacts to a change runs while a stored object is read.
template <Described M>
void decodeFields(M& model, const Json& object)
{
    if (!object.is_object())
        throw DecodeError(std::string("Expected to decode Dictionary but found ") + object.type_name()
                          + " instead.");
    forEachField<M>([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::Type;
        if constexpr (requires { Codec<T>::decode(std::declval<Json>()); }) {
            if (!field.isStored())
                return;
            const auto member = object.find(field.key);
            const bool absent = member == object.end() || member->is_null();
            if (field.storage == fields::Storage::optional && absent) {
                model.*(field.member) = field.fallback;
                return;
            }
            if (member == object.end())
                throw DecodeError(std::string("No value associated with key \"") + field.key + "\".");
            try {
                model.*(field.member) = field.bounded(Codec<T>::decode(*member));
            } catch (const DecodeError& error) {
                throw error.under(field.key);
            }
        }
    });
}

template <Described M>
bool fieldsEqual(const M& a, const M& b)
{
    bool equal = true;
    forEachField<M>([&](const auto& field) {
        if (equal && field.isCompared())
            equal = a.*(field.member) == b.*(field.member);
    });
    return equal;
}

template <Described M>
std::size_t fieldsHash(const M& model)
{
    std::size_t seed = 0;
    forEachField<M>([&](const auto& field) {
        if (field.isCompared())
            hashing::combine(seed, hashValue(model.*(field.member)));
    });
    return seed;
}

// Decodes `value` by the stored rules of the field stored under `key` and writes it
// through the model's property setter, so the model's own rules run as for any edit.
// Returns false when no stored field has that key; throws DecodeError for a bad value.
template <Described M>
    requires std::is_base_of_v<QObject, M>
bool writeStoredField(M& model, const std::string& key, const Json& value)
{
    bool found = false;
    forEachField<M>([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::Type;
        if constexpr (requires { Codec<T>::decode(std::declval<Json>()); }) {
            if (found || !field.isStored() || key != field.key)
                return;
            found = true;
            T decoded = (field.storage == fields::Storage::optional && value.is_null())
                            ? field.fallback
                            : field.bounded(Codec<T>::decode(value));
            const QMetaObject* meta = model.metaObject();
            const QMetaProperty property = meta->property(meta->indexOfProperty(field.name));
            property.write(&model, QVariant::fromValue(std::move(decoded)));
        }
    });
    return found;
}

// Models and records compare and hash by their field tables.
template <Described M>
bool operator==(const M& a, const M& b)
{
    return fieldsEqual(a, b);
}

template <Described M>
std::size_t hashValue(const M& model)
{
    return fieldsHash(model);
}

} // namespace quillmere

#define QM_REQUIRED(name) \
    ::quillmere::fields::make(#name, #name, &Self::m_##name, ::quillmere::fields::Storage::required)
#define QM_REQUIRED_KEY(name, key) \
    ::quillmere::fields::make(#name, key, &Self::m_##name, ::quillmere::fields::Storage::required)
#define QM_OPTIONAL(name, fallback)                                                            \
    ::quillmere::fields::make(#name, #name, &Self::m_##name, ::quillmere::fields::Storage::optional, \
                              decltype(Self::m_##name)(fallback))
#define QM_OPTIONAL_KEY(name, key, fallback)                                                \
    ::quillmere::fields::make(#name, key, &Self::m_##name, ::quillmere::fields::Storage::optional, \
                              decltype(Self::m_##name)(fallback))
#define QM_REQUIRED_BOUNDED(name, low, high)                                \
    ::quillmere::fields::bounded(QM_REQUIRED(name), decltype(Self::m_##name)(low), \
                                 decltype(Self::m_##name)(high))
#define QM_NOT_STORED(name) \
    ::quillmere::fields::make(#name, "", &Self::m_##name, ::quillmere::fields::Storage::notStored)
#define QM_WORKING_STATE(name) \
    ::quillmere::fields::make(#name, "", &Self::m_##name, ::quillmere::fields::Storage::workingState)
