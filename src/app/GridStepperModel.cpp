/*
 * Presents the line count of one guide, in one direction, as a value with minus and plus buttons.
 * The document, guide name and direction together choose the engine stepper, which is built afresh
 * for each query or step and never kept. Changes in the document come back through the observer as
 * changed(), so the shown value follows edits made elsewhere too.
 */
#include "GridStepperModel.h"

#include "ArmatureLinesModel.h"
#include "DocumentObserver.h"
#include "guides/GuideSettingsActions.h"

namespace quillmere::app {

GridStepperModel::GridStepperModel(QObject* parent)
    : QObject(parent)
    , m_observer(new DocumentObserver([this] { Q_EMIT changed(); }, this))
{
}

void GridStepperModel::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    m_observer->observe(document);
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void GridStepperModel::setGuide(const QString& guide)
{
    if (m_guide == guide)
        return;
    m_guide = guide;
    // documentChanged() also announces a new guide or direction, not just a new document.
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void GridStepperModel::setVertical(bool vertical)
{
    if (m_vertical == vertical)
        return;
    m_vertical = vertical;
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

std::optional<GridStepper> GridStepperModel::stepper() const
{
    if (!m_document)
        return std::nullopt;
    const LineDirection direction = m_vertical ? LineDirection::vertical : LineDirection::horizontal;
    if (m_guide == QLatin1String("grid") && m_document->gridModel())
        return GuideSettingsActions::gridLinesStepper(*m_document->gridModel(), direction);
    // Any name other than "grid" is looked up among the armatures, as is "grid" itself when the
    // document has no grid model. Without a match there is no stepper, so the value reads 0 and
    // both buttons are off.
    if (ArmatureModel* armature = ArmatureLinesModel::armatureNamed(m_document, m_guide))
        return GuideSettingsActions::addedLinesStepper(*armature, direction);
    return std::nullopt;
}

int GridStepperModel::value() const
{
    const auto s = stepper();
    return s ? int(s->shownValue()) : 0;
}

bool GridStepperModel::minusEnabled() const
{
    const auto s = stepper();
    return s && s->isMinusEnabled();
}

bool GridStepperModel::plusEnabled() const
{
    const auto s = stepper();
    return s && s->isPlusEnabled();
}

void GridStepperModel::decrement()
{
    // Nothing is emitted here; the view hears of the step when the model's own notify signal
    // reaches the observer.
    if (auto s = stepper())
        s->decrement();
}

void GridStepperModel::increment()
{
    if (auto s = stepper())
        s->increment();
}

} // namespace quillmere::app
