/*
 * Turns slider gestures and stepper presses into writes on a ValuesModel and relays the model's
 * changes as its own signals. The first drag() call looks up the hand's id, and later calls follow
 * that id until endDrag(), whatever index they pass. A change in the number of hands, or another
 * model, ends the drag. Without a model the getters give empty or zero values and the actions do
 * nothing.
 */
#include "tools/values/ValueSliderController.h"

#include "tools/colour/ColourTools.h"
#include "guides/GridStepper.h"
#include "models/FieldBounds.h"
#include "models/ValuesModel.h"

namespace quillmere::app {

ValueSliderController::ValueSliderController(QObject* parent)
    : QObject(parent)
{
}

void ValueSliderController::setModel(ValuesModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    // The remembered id belongs to a hand of the previous model, so it must not carry over.
    endDrag();
    if (m_model) {
        connect(m_model, &ValuesModel::handsChanged, this, [this] {
            // The count is brought up to date first, so listeners to handsChanged already see the
            // right number.
            updateCount();
            Q_EMIT handsChanged();
        });
        connect(m_model, &ValuesModel::selectionColorChanged, this, &ValueSliderController::selectionColorChanged);
        connect(m_model, &ValuesModel::numberOfValuesChanged, this, &ValueSliderController::numberOfValuesChanged);
    }
    Q_EMIT modelChanged();
    updateCount();
    Q_EMIT handsChanged();
    Q_EMIT selectionColorChanged();
    Q_EMIT numberOfValuesChanged();
}

void ValueSliderController::updateCount()
{
    const int count = m_model ? int(m_model->hands().size()) : 0;
    // Hands that merely move keep the count, so the drag goes on.
    if (count == m_count)
        return;
    // Hands added or removed: a drag in progress has lost its handle.
    endDrag();
    m_count = count;
    Q_EMIT countChanged();
}

QVariantList ValueSliderController::handles() const
{
    QVariantList list;
    if (!m_model)
        return list;
    for (const Hand& hand : m_model->hands())
        list.push_back(QVariantMap{{QStringLiteral("position"), hand.position},
                                   {QStringLiteral("color"), ColourTools::qColor(hand.color)},
                                   {QStringLiteral("selected"), hand.isSelected}});
    return list;
}

QColor ValueSliderController::selectionColor() const
{
    return m_model ? ColourTools::qColor(m_model->selectionColor()) : QColor(Qt::transparent);
}

int ValueSliderController::numberOfValues() const
{
    return m_model ? int(m_model->numberOfValues()) : 0;
}

void ValueSliderController::drag(int index, double translationX, double trackWidth)
{
    if (!m_model)
        return;
    const HandList& hands = m_model->hands();
    if (!m_draggedId) {
        // The index is checked just at the start of a drag; a bad one starts nothing.
        if (index < 0 || index >= hands.size())
            return;
        m_draggedId = hands[index].id;
        setDraggedIndex(index);
    }
    // The translation is the total since the drag began, not a step. Without a result the hands
    // stay as they are.
    if (const auto updated = m_slider.dragChanged(hands, *m_draggedId, translationX, trackWidth))
        m_model->setHands(*updated);
}

void ValueSliderController::endDrag()
{
    // Does no harm when no drag is under way, so setModel() and updateCount() can call it freely.
    if (m_draggedId)
        m_slider.dragEnded(*m_draggedId);
    m_draggedId.reset();
    setDraggedIndex(-1);
}

void ValueSliderController::tap(int index)
{
    if (m_model)
        m_model->setHands(ValueHandleSlider::tapped(m_model->hands(), index));
}

void ValueSliderController::setDraggedIndex(int index)
{
    if (m_draggedIndex == index)
        return;
    m_draggedIndex = index;
    Q_EMIT draggedIndexChanged();
}

namespace {

// The stepper's callbacks hold a reference to the model, so it must not outlive it; callers build
// one for each use, which also makes it read the current number. The last callback switches the
// value display on after a change.
GridStepper valuesStepper(ValuesModel& model)
{
    // The stepper offers what a stored document may hold.
    static const auto bounds = fieldBounds<ValuesModel, qint64>("numberOfValues");
    return GridStepper(
        {[&model] { return GridStepper::Value(model.numberOfValues()); },
         [&model](const GridStepper::Value& value) { model.setNumberOfValues(std::get<qint64>(value)); }},
        bounds.first, bounds.second, std::nullopt,
        [&model](const GridStepper::Value&) { model.setIsValueVisualisationEnabled(true); });
}

} // namespace

bool ValueSliderController::canDecrease() const
{
    return m_model && valuesStepper(*m_model).isMinusEnabled();
}

bool ValueSliderController::canIncrease() const
{
    return m_model && valuesStepper(*m_model).isPlusEnabled();
}

void ValueSliderController::decrease()
{
    step(false);
}

void ValueSliderController::increase()
{
    step(true);
}

void ValueSliderController::step(bool up)
{
    if (!m_model)
        return;
    GridStepper stepper = valuesStepper(*m_model);
    up ? stepper.increment() : stepper.decrement();
}

} // namespace quillmere::app
