/*
 * Turns drags, pinches and button presses into changes of the spiral's model. While a gesture
 * runs, its latest value is held here and `frame` combines it with the stored position or scale.
 * The end call folds the final value into the model and resets the held one, so the same movement
 * is not counted twice.
 */
#include "guides/GoldenSpiralInteraction.h"

#include "guides/GoldenSpiral.h"
#include "models/GoldenSpiralModel.h"

#include <numbers>

namespace quillmere {

GoldenSpiralInteraction::GoldenSpiralInteraction(GoldenSpiralModel& model)
    : m_model(model)
{
}

void GoldenSpiralInteraction::placeIfUnplaced(QSizeF picture)
{
    if (!(picture.width() > 0 && picture.height() > 0))
        return;
    // Scale and position are tested separately, so a spiral that lacks only one keeps the other.
    if (m_model.goldenSpiralScale() <= 0)
        m_model.setGoldenSpiralScale(1);
    if (m_model.goldenSpiralPosition() == PointF{0, 0})
        m_model.setGoldenSpiralPosition({picture.width() / 2, picture.height() / 2});
}

GoldenSpiralInteraction::Frame GoldenSpiralInteraction::frame(QSizeF picture) const
{
    const double factor = m_model.goldenSpiralScale() * m_inProgressImageScale;
    const PointF position = m_model.goldenSpiralPosition();
    return {fittedSpiralSize(picture) * factor,
            QPointF(position.x + m_dragOffset.width(), position.y + m_dragOffset.height()),
            m_model.rotationAngle()};
}

void GoldenSpiralInteraction::dragChanged(QSizeF translation)
{
    // The translation is the whole movement since the drag began, so it replaces the last one: 10
    // and then 25 leave an offset of 25, not 35.
    m_dragOffset = translation;
}

void GoldenSpiralInteraction::dragEnded(QSizeF translation)
{
    const PointF position = m_model.goldenSpiralPosition();
    m_model.setGoldenSpiralPosition({position.x + translation.width(), position.y + translation.height()});
    m_dragOffset = {0, 0};
}

void GoldenSpiralInteraction::pinchChanged(double factor)
{
    m_inProgressImageScale = factor;
}

void GoldenSpiralInteraction::pinchEnded(double factor)
{
    // A stored scale of 1.5 pinched by 2 becomes 3, the size `frame` gives for that factor during
    // the pinch.
    m_model.setGoldenSpiralScale(m_model.goldenSpiralScale() * factor);
    m_inProgressImageScale = 1;
}

void GoldenSpiralInteraction::toggleHorizontalFlip()
{
    m_model.setIsHorizontallyFlipped(!m_model.isHorizontallyFlipped());
}

void GoldenSpiralInteraction::toggleVerticalFlip()
{
    m_model.setIsVerticallyFlipped(!m_model.isVerticallyFlipped());
}

void GoldenSpiralInteraction::rotate()
{
    m_model.setRotationAngle(m_model.rotationAngle() + std::numbers::pi / 2);
}

} // namespace quillmere
