#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The golden spiral drawing over the picture: fitted to `frame` (item coordinates), turned
// by `turn` degrees clockwise about the frame's centre, the squares stroked 1 point wide
// and the spiral 3 points, in one colour. The item covers the picture, so the drawing is
// clipped to it and a large spiral costs no more than the picture does.
class GoldenSpiralItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF frame READ frame WRITE setFrame NOTIFY changed FINAL)
    Q_PROPERTY(double turn READ turn WRITE setTurn NOTIFY changed FINAL)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY changed FINAL)

public:
    explicit GoldenSpiralItem(QQuickItem* parent = nullptr);

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    double turn() const { return m_turn; }
    void setTurn(double degrees);
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QRectF m_frame;
    double m_turn = 0;
    QColor m_colour = Qt::white;
};

} // namespace quillmere::app
