/*
 * Paints the golden spiral and its squares inside a frame, turned about the frame's centre. Each
 * setter ignores an equal value, and otherwise schedules a repaint and signals the change. The
 * paths are worked out anew from the frame's size at every paint.
 */
#include "GoldenSpiralItem.h"

#include "guides/GoldenSpiral.h"

#include <QPainter>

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
    const GoldenSpiralPaths paths = goldenSpiralPaths(m_frame.size());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->translate(m_frame.center());
    painter->rotate(m_turn);
    // Points pass through these steps in reverse: shifted by half the size, turned, then moved to
    // the centre. For a frame at (10, 20) of 100 by 60, the path's origin lands on (10, 20)
    // without a turn and on (90, 0) at 90 degrees.
    painter->translate(-m_frame.width() / 2, -m_frame.height() / 2);
    painter->setPen(QPen(m_colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawPath(paths.squares.toPainterPath());
    painter->setPen(QPen(m_colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(paths.spiral.toPainterPath());
}

} // namespace quillmere::app
