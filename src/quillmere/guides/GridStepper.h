#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <variant>

namespace quillmere {

// The minus / value / plus control that sets a line count (an integer kept within
// `minValue`…`maxValue`) or a list of line positions (minus removes the last, plus appends
// `newElement`; no upper bound). The screens draw it from `shownValue` and the two
// enabled flags, and call `decrement` and `increment`.
class GridStepper
{
public:
    using Value = std::variant<qint64, QList<double>>;

    struct Binding
    {
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };

    GridStepper(Binding binding, qint64 minValue, qint64 maxValue, std::optional<double> newElement = {},
                std::function<void(const Value&)> onValueChange = {});

    // The number shown between the buttons: the count, or how many lines the list holds.
    qint64 shownValue() const;
    bool isMinusEnabled() const;
    bool isPlusEnabled() const;
    // Disabled buttons are drawn at half opacity.
    static double buttonOpacity(bool isEnabled) { return isEnabled ? 1.0 : 0.5; }

    // Each writes the new value to the binding, then tells `onValueChange`; a press that
    // changes nothing does neither.
    void decrement();
    void increment();

private:
    void write(const Value& value);

    Binding m_binding;
    qint64 m_minValue;
    qint64 m_maxValue;
    std::optional<double> m_newElement;
    std::function<void(const Value&)> m_onValueChange;
};

} // namespace quillmere
