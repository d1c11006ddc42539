#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The zoom of a full-screen picture (a help article's): fitted to the view at scale 1, up
// to 6 times by pinch or wheel about the fingers or the pointer, a double tap to 3 times
// about the tapped point and back, and a drag that pans. The picture never leaves a gap
// at an edge while it is larger than the view, and stays centred while it is smaller.
class PictureZoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QSizeF pictureSize READ pictureSize WRITE setPictureSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double scale READ scale NOTIFY layoutChanged FINAL)
    // The picture's frame in the view, for the screen to place it.
    Q_PROPERTY(QRectF frame READ frame NOTIFY layoutChanged FINAL)

public:
    static constexpr double maximumScale = 6;
    static constexpr double doubleTapScale = 3;

    explicit PictureZoom(QObject* parent = nullptr);

    QSizeF viewSize() const { return m_view; }
    void setViewSize(QSizeF size);
    QSizeF pictureSize() const { return m_picture; }
    void setPictureSize(QSizeF size);
    double scale() const { return m_scale; }
    QRectF frame() const;

    Q_INVOKABLE void doubleTap(QPointF point);
    Q_INVOKABLE void pinchBegan(QPointF centre);
    Q_INVOKABLE void pinchChanged(double cumulativeScale, QPointF centre);
    Q_INVOKABLE void panBegan();
    Q_INVOKABLE void panChanged(QPointF translation);
    Q_INVOKABLE void wheel(double angleDelta, QPointF point);

Q_SIGNALS:
    void layoutChanged();

private:
    QSizeF fitted() const;
    // The point of the picture (from its centre, at scale 1) under a point of the view.
    QPointF pictureAt(QPointF point) const;
    // Scales to `scale`, keeping the picture point `anchor` under the view point `at`.
    void zoomTo(double scale, QPointF anchor, QPointF at);
    void setOffset(QPointF offset);

    QSizeF m_view;
    QSizeF m_picture;
    double m_scale = 1;
    QPointF m_offset; // the picture's centre from the view's
    double m_startScale = 1;
    QPointF m_startOffset;
    QPointF m_anchor;
};

} // namespace quillmere::app
