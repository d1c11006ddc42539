#pragma once

// Observable fields for the models: one line declares the Q_PROPERTY, its getter, a setter
// that does nothing for an equal value, the change signal and the storage.
//
//   QM_FIELD(Type, name, setName, default…)
//   QM_FIELD_WATCHED(Type, name, setName, default…)
//
// The watched form calls `nameWillChange(newValue)` before the new value is stored, for the
// few rules that must read the model as it was before the change.

#include <QObject>

#include <type_traits>

namespace quillmere::observable {

// Models held by a document become its children, so they live as long as it does.
template <class T>
void adopt(QObject* owner, const T& value)
{
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<QObject, std::remove_pointer_t<T>>) {
        if (value && value->parent() != owner)
            value->setParent(owner);
    } else {
        (void)owner;
        (void)value;
    }
}

} // namespace quillmere::observable

#define QM_FIELD_IMPL(Type, name, Setter, willChange, ...)                                  \
    Q_PROPERTY(Type name READ name WRITE Setter NOTIFY name##Changed FINAL)                 \
public:                                                                                     \
    const std::type_identity_t<Type>& name() const { return m_##name; }                                           \
    void Setter(const std::type_identity_t<Type>& value)                                                          \
    {                                                                                       \
        if (m_##name == value)                                                              \
            return;                                                                         \
        willChange;                                                                         \
        ::quillmere::observable::adopt(this, value);                                        \
        m_##name = value;                                                                   \
        Q_EMIT name##Changed();                                                             \
    }                                                                                       \
    Q_SIGNAL void name##Changed();                                                          \
                                                                                            \
private:                                                                                    \
    Type m_##name{__VA_ARGS__};

#define QM_FIELD(Type, name, Setter, ...) QM_FIELD_IMPL(Type, name, Setter, (void)0, __VA_ARGS__)

#define QM_FIELD_WATCHED(Type, name, Setter, ...) \
    QM_FIELD_IMPL(Type, name, Setter, name##WillChange(value), __VA_ARGS__)
