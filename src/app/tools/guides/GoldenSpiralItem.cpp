/*
 * Paints one golden spiral from a stored frame, turn and colour. Each setter ignores an equal
 * value, and otherwise schedules a repaint before emitting the signal that all three properties
 * share.
 */
#include "tools/guides/GoldenSpiralItem.h"

#include "guides/GoldenSpiralExport.h"

#include <QPainter>
#include <QtMath>

namespace quillmere::app {

GoldenSpiralItem::GoldenSpiralItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GoldenSpiralItem::setFrame(const QRectF& frame)
{
    if (m_frame == frame)
        return;
    m_frame = frame;
    update();
    Q_EMIT changed();
}

void GoldenSpiralItem::setTurn(double degrees)
{
    if (m_turn == degrees)
        return;
    m_turn = degrees;
    update();
    Q_EMIT changed();
}

void GoldenSpiralItem::setColour(const QColor& colour)
{
    if (m_colour == colour)
        return;
    m_colour = colour;
    update();
    Q_EMIT changed();
}

void GoldenSpiralItem::paint(QPainter* painter)
{
    // The export draws the spiral through the same function, so both show the same lines.
    const Colour colour{m_colour.redF(), m_colour.greenF(), m_colour.blueF(), m_colour.alphaF()};
    // The frame's own centre is the pivot, so changing the turn leaves the spiral in place. A turn
    // of 90 degrees is passed as about 1.571 radians.
    strokeGoldenSpiral(*painter, m_frame.size(),
                       goldenSpiralPlacement(m_frame.size(), m_frame.center(), qDegreesToRadians(m_turn)), colour);
}

} // namespace quillmere::app
