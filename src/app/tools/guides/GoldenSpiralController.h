#pragma once

#include "guides/GoldenSpiralInteraction.h"
#include "models/MainScreenViewModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

class DocumentObserver;

// Everything about the movable golden spiral over a picture laid out at `pictureSize`:
// where its frame is, how it is turned and mirrored, its drag, pinch and wheel, and its
// panel's flip and turn buttons. The placement and gesture
// rules are the engine's `GoldenSpiralInteraction`; the overlay forwards each gesture
// change here and calls the matching `finish…` when the gesture ends, which stores it.
class GoldenSpiralController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(QSizeF pictureSize READ pictureSize WRITE setPictureSize NOTIFY pictureSizeChanged FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    // The spiral's frame before it is turned, in picture points, and its turn in degrees
    // (clockwise) about the frame's centre.
    Q_PROPERTY(QRectF frame READ frame NOTIFY changed FINAL)
    Q_PROPERTY(double rotation READ rotation NOTIFY changed FINAL)
    // The turned frame's bounding box: where the spiral takes the pointer.
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY changed FINAL)
    // The whole spiral layer is mirrored about the picture's centre.
    Q_PROPERTY(bool flippedHorizontally READ flippedHorizontally NOTIFY changed FINAL)
    Q_PROPERTY(bool flippedVertically READ flippedVertically NOTIFY changed FINAL)
    Q_PROPERTY(QColor colour READ colour NOTIFY changed FINAL)

public:
    explicit GoldenSpiralController(QObject* parent = nullptr);
    ~GoldenSpiralController() override;

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    QSizeF pictureSize() const { return m_pictureSize; }
    void setPictureSize(QSizeF size);

    bool shown() const;
    QRectF frame() const;
    double rotation() const;
    QRectF bounds() const;
    bool flippedHorizontally() const;
    bool flippedVertically() const;
    QColor colour() const;

    // A drag so far, from where it was pressed to where it is now, both in the spiral
    // layer's own (mirrored) picture points.
    Q_INVOKABLE void dragChanged(QPointF pressPoint, QPointF point);
    Q_INVOKABLE void finishDrag();
    // A pinch's scale factor so far.
    Q_INVOKABLE void pinchChanged(double factor);
    Q_INVOKABLE void finishPinch();
    // One step of Ctrl + wheel (`angleDelta` in eighths of a degree, 120 a notch): resizes
    // the spiral by a tenth per notch, stored at once.
    Q_INVOKABLE void wheelScaled(double angleDelta);

    Q_INVOKABLE void toggleHorizontalFlip();
    Q_INVOKABLE void toggleVerticalFlip();
    // A quarter turn clockwise.
    Q_INVOKABLE void rotate();

Q_SIGNALS:
    void documentChanged();
    void pictureSizeChanged();
    void changed();

private:
    GoldenSpiralModel* model() const;
    void documentEdited();
    // The first placement: when the spiral comes on screen and whenever the picture's size
    // changes.
    void place();

    QPointer<MainScreenViewModel> m_document;
    QSizeF m_pictureSize;
    std::optional<GoldenSpiralInteraction> m_interaction;
    bool m_wasShown = false;
    DocumentObserver* m_observer;
};

} // namespace quillmere::app
