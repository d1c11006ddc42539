#pragma once

#include <QPointF>
#include <QSizeF>

namespace quillmere {

class GoldenSpiralModel;

// The movable golden spiral on the editing screen: where its frame goes, its first
// placement, its drag and pinch, and the buttons of its settings panel. The live gesture
// state lives here; position and scale are written to the model when a gesture ends.
class GoldenSpiralInteraction
{
public:
    // The spiral's frame in picture coordinates: its size, the centre it is placed on and
    // the turn (radians) about that centre. The screen mirrors the whole layer by the
    // model's flips about the picture's centre and clips it to the picture.
    struct Frame
    {
        QSizeF size;
        QPointF centre;
        double rotationAngle = 0;
    };

    explicit GoldenSpiralInteraction(GoldenSpiralModel& model);

    // When the spiral is first shown and whenever the picture size changes: a scale of 0
    // or less becomes 1 and a position of exactly (0, 0) becomes the picture's centre.
    // Nothing happens for a picture without area.
    void placeIfUnplaced(QSizeF picture);

    Frame frame(QSizeF picture) const;

    void dragChanged(QSizeF translation);
    void dragEnded(QSizeF translation);
    void pinchChanged(double factor);
    void pinchEnded(double factor);

    QSizeF dragOffset() const { return m_dragOffset; }
    double inProgressImageScale() const { return m_inProgressImageScale; }

    // Settings panel buttons.
    void toggleHorizontalFlip();
    void toggleVerticalFlip();
    // A quarter turn clockwise; the angle keeps growing (four presses give 2π, not 0).
    void rotate();

private:
    GoldenSpiralModel& m_model;
    QSizeF m_dragOffset{0, 0};
    double m_inProgressImageScale = 1;
};

} // namespace quillmere
