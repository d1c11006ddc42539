/*
 * Gives QML a number and two buttons that are worked out afresh from the document's models on
 * every read. Document, guide and direction together select an engine stepper, and the getters and
 * both step methods go through it. An observer on the model behind that stepper emits the change
 * signal when the model is edited, so no copy of the value is kept here.
 */
#include "tools/guides/GridStepperController.h"

#include "tools/guides/ArmatureLinesController.h"
#include "editor/DocumentObserver.h"
#include "guides/GuideSettingsActions.h"

namespace quillmere::app {

GridStepperController::GridStepperController(QObject* parent)
    : QObject(parent)
    , m_observer(new DocumentObserver([this] { Q_EMIT changed(); }, this))
{
}

void GridStepperController::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    watchModel();
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void GridStepperController::setGuide(GuideKind guide)
{
    if (m_guide == guide)
        return;
    m_guide = guide;
    // The observer moves to the new guide's model before the signals go out, because it would
    // otherwise keep reporting edits of the previous guide.
    watchModel();
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void GridStepperController::setVertical(bool vertical)
{
    if (m_vertical == vertical)
        return;
    // Both directions belong to the same model, which is chosen by guide alone, so the observer
    // can stay where it is.
    m_vertical = vertical;
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

std::optional<GridStepper> GridStepperController::stepper() const
{
    if (!m_document)
        return std::nullopt;
    const LineDirection direction = m_vertical ? LineDirection::vertical : LineDirection::horizontal;
    if (m_guide == GuideKind::grid && m_document->gridModel())
        return GuideSettingsActions::gridLinesStepper(*m_document->gridModel(), direction);
    if (ArmatureModel* armature = ArmatureLinesController::armatureFor(m_document, m_guide))
        return GuideSettingsActions::addedLinesStepper(*armature, direction);
    return std::nullopt;
}

void GridStepperController::watchModel()
{
    QObject* model = m_document && m_guide == GuideKind::grid
                         ? static_cast<QObject*>(m_document->gridModel())
                         : ArmatureLinesController::armatureFor(m_document, m_guide);
    m_observer->observe({model});
}

int GridStepperController::value() const
{
    // Without a stepper the value reads 0, both buttons are disabled and the step methods do
    // nothing.
    const auto s = stepper();
    return s ? int(s->shownValue()) : 0;
}

bool GridStepperController::minusEnabled() const
{
    const auto s = stepper();
    return s && s->isMinusEnabled();
}

bool GridStepperController::plusEnabled() const
{
    const auto s = stepper();
    return s && s->isPlusEnabled();
}

void GridStepperController::decrement()
{
    if (auto s = stepper())
        s->decrement();
}

void GridStepperController::increment()
{
    if (auto s = stepper())
        s->increment();
}

} // namespace quillmere::app
