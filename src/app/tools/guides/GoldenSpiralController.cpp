/*
 * Places the golden spiral over the picture and passes drags, pinches, wheel steps, flips and
 * turns to `GoldenSpiralInteraction`. The interaction exists only while the document has a spiral
 * model, and the gesture methods do nothing without it. Model edits come back through the observer
 * to `documentEdited()`, while gesture changes emit `changed` directly. Initial placement is tried
 * when the document is set, when the picture size changes and when the spiral becomes visible.
 */
#include "tools/guides/GoldenSpiralController.h"
#include "screens/WheelZoom.h"

#include "editor/DocumentObserver.h"
#include "guides/PathAndColor.h"
#include "models/GoldenSpiralModel.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace quillmere::app {

GoldenSpiralController::GoldenSpiralController(QObject* parent)
    : QObject(parent)
    , m_observer(new DocumentObserver([this] { documentEdited(); }, this))
{
}

GoldenSpiralController::~GoldenSpiralController() = default;

void GoldenSpiralController::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    m_interaction.reset();
    if (GoldenSpiralModel* spiral = model())
        m_interaction.emplace(*spiral);
    m_observer->observe({model()});
    // Recording the starting visibility keeps the first edit of an already visible spiral from
    // counting as an appearance; `place()` below covers that case.
    m_wasShown = shown();
    place();
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void GoldenSpiralController::setPictureSize(QSizeF size)
{
    if (m_pictureSize == size)
        return;
    m_pictureSize = size;
    place();
    Q_EMIT pictureSizeChanged();
    Q_EMIT changed();
}

GoldenSpiralModel* GoldenSpiralController::model() const
{
    return m_document ? m_document->goldenSpiralModel() : nullptr;
}

void GoldenSpiralController::documentEdited()
{
    const bool isShown = shown();
    const bool appeared = isShown && !m_wasShown;
    // Stored before `place()`, so if placing edits the model and this runs again, the spiral is
    // not taken to have appeared twice.
    m_wasShown = isShown;
    if (appeared)
        place();
    Q_EMIT changed();
}

// May be called repeatedly: a hidden spiral is left alone, and `placeIfUnplaced` is meant for one
// that has no place yet.
void GoldenSpiralController::place()
{
    if (m_interaction && shown())
        m_interaction->placeIfUnplaced(m_pictureSize);
}

bool GoldenSpiralController::shown() const
{
    const GoldenSpiralModel* spiral = model();
    return spiral && spiral->isEnabled();
}

QRectF GoldenSpiralController::frame() const
{
    if (!m_interaction)
        return {};
    const GoldenSpiralInteraction::Frame f = m_interaction->frame(m_pictureSize);
    // The interaction gives a centre, while a rectangle needs its top-left corner: centre (200,
    // 150) with size 100 by 60 starts at (150, 120).
    return {f.centre - QPointF(f.size.width() / 2, f.size.height() / 2), f.size};
}

double GoldenSpiralController::rotation() const
{
    const GoldenSpiralModel* spiral = model();
    // The model's angle is in radians and is converted to degrees, which `QTransform::rotate`
    // expects: pi / 2 becomes 90.
    return spiral ? spiral->rotationAngle() * 180 / std::numbers::pi : 0;
}

QRectF GoldenSpiralController::bounds() const
{
    const QRectF f = frame();
    // Turns the frame about its own centre instead of the origin and takes the upright box around
    // the result. A 100 by 60 frame turned by 90 degrees gives a 60 by 100 box with the same
    // centre.
    QTransform turn;
    turn.translate(f.center().x(), f.center().y());
    turn.rotate(rotation());
    turn.translate(-f.center().x(), -f.center().y());
    return turn.mapRect(f);
}

bool GoldenSpiralController::flippedHorizontally() const
{
    const GoldenSpiralModel* spiral = model();
    return spiral && spiral->isHorizontallyFlipped();
}

bool GoldenSpiralController::flippedVertically() const
{
    const GoldenSpiralModel* spiral = model();
    return spiral && spiral->isVerticallyFlipped();
}

QColor GoldenSpiralController::colour() const
{
    const GoldenSpiralModel* spiral = model();
    return spiral ? toQColor(spiral->color()) : QColor(Qt::transparent);
}

void GoldenSpiralController::dragChanged(QPointF pressPoint, QPointF point)
{
    if (!m_interaction)
        return;
    // The offset is the total since the press, not a step since the last call: from (10, 20) to
    // (25, 15) it is (15, -5).
    const QPointF translation = point - pressPoint;
    m_interaction->dragChanged(QSizeF(translation.x(), translation.y()));
    Q_EMIT changed();
}

void GoldenSpiralController::finishDrag()
{
    if (!m_interaction)
        return;
    // The end carries no point of its own, so the offset last held by the interaction is
    // committed.
    m_interaction->dragEnded(m_interaction->dragOffset());
    Q_EMIT changed();
}

void GoldenSpiralController::pinchChanged(double factor)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!m_interaction || !(factor > 0))
        return;
    m_interaction->pinchChanged(factor);
    Q_EMIT changed();
}

void GoldenSpiralController::finishPinch()
{
    if (!m_interaction)
        return;
    m_interaction->pinchEnded(m_interaction->inProgressImageScale());
    Q_EMIT changed();
}

void GoldenSpiralController::wheelScaled(double angleDelta)
{
    if (!m_interaction || angleDelta == 0)
        return;
    // One wheel event is a complete pinch, so the factor is committed at once with no live phase.
    m_interaction->pinchEnded(wheelZoomFactor(angleDelta));
    Q_EMIT changed();
}

// Unlike the gestures, the flips and the turn emit nothing themselves; a view learns of them when
// the observer reports a model edit.
void GoldenSpiralController::toggleHorizontalFlip()
{
    if (m_interaction)
        m_interaction->toggleHorizontalFlip();
}

void GoldenSpiralController::toggleVerticalFlip()
{
    if (m_interaction)
        m_interaction->toggleVerticalFlip();
}

void GoldenSpiralController::rotate()
{
    if (m_interaction)
        m_interaction->rotate();
}

} // namespace quillmere::app
