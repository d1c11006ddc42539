/*
 * Steps a count or a list of positions through a binding, keeping no copy of the value. Each query
 * and each press reads it afresh, and the type found there selects the behaviour. The presses
 * check their own limits, so calling one while its button is disabled writes nothing.
 */
#include "guides/GridStepper.h"

namespace quillmere {

GridStepper::GridStepper(Binding binding, qint64 minValue, qint64 maxValue, std::optional<double> newElement,
                         std::function<void(const Value&)> onValueChange)
    : m_binding(std::move(binding))
    , m_minValue(minValue)
    , m_maxValue(maxValue)
    , m_newElement(newElement)
    , m_onValueChange(std::move(onValueChange))
{
}

qint64 GridStepper::shownValue() const
{
    const Value value = m_binding.get();
    if (const auto* count = std::get_if<qint64>(&value))
        return *count;
    return std::get<QList<double>>(value).size();
}

bool GridStepper::isMinusEnabled() const
{
    const Value value = m_binding.get();
    if (const auto* count = std::get_if<qint64>(&value))
        return *count != m_minValue;
    return !std::get<QList<double>>(value).isEmpty();
}

bool GridStepper::isPlusEnabled() const
{
    const Value value = m_binding.get();
    if (const auto* count = std::get_if<qint64>(&value))
        return *count != m_maxValue;
    return true;
}

void GridStepper::decrement()
{
    const Value value = m_binding.get();
    if (const auto* count = std::get_if<qint64>(&value)) {
        // With a minimum of 0, a count of 1 becomes 0 and then stays. A count above the maximum
        // can still be stepped down.
        if (m_minValue < *count)
            write(*count - 1);
        return;
    }
    QList<double> list = std::get<QList<double>>(value);
    if (list.isEmpty())
        return;
    list.removeLast();
    write(list);
}

void GridStepper::increment()
{
    const Value value = m_binding.get();
    if (const auto* count = std::get_if<qint64>(&value)) {
        if (*count < m_maxValue)
            write(*count + 1);
        return;
    }
    // A list grows only by the element given at construction; without one the press ends here.
    if (!m_newElement)
        return;
    QList<double> list = std::get<QList<double>>(value);
    list.push_back(*m_newElement);
    write(list);
}

void GridStepper::write(const Value& value)
{
    // The binding is set before the callback runs, so the callback follows a finished write. The
    // callback may be empty, but both binding functions are called unchecked and must be set.
    m_binding.set(value);
    if (m_onValueChange)
        m_onValueChange(value);
}

} // namespace quillmere
