#pragma once

#include "adjust/CropGestures.h"
#include "editor/EditorSession.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {


// Everything about the crop view of one picture area: where the picture is laid out (the
// crop frame, or the picture fitted with its proportions), where the picture lies inside
// that frame, and the drag and pinch (mouse: drag, Ctrl + wheel) that move it. The rules
// are the engine's `CropGeometry` and `CropGestures`: while a gesture runs only the live
// rectangles change; when it ends the adjust model is written.
class CropController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::EditorSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    // The space the picture area offers.
    Q_PROPERTY(QSizeF available READ available WRITE setAvailable NOTIFY availableChanged FINAL)
    // Whether the gestures are attached (crop on and the Crop control selected). Turning
    // this off drops any gesture in progress.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool cropOn READ isCropOn NOTIFY geometryChanged FINAL)
    // The laid-out picture's size: the crop frame while crop is on.
    Q_PROPERTY(QSizeF frameSize READ frameSize NOTIFY geometryChanged FINAL)
    // Where the picture lies inside the frame, with the gesture in progress: the whole
    // frame while crop is off.
    Q_PROPERTY(QRectF pictureRect READ pictureRect NOTIFY geometryChanged FINAL)

public:
    // How much one wheel notch (120 eighths of a degree) scales the picture.
    static double wheelMagnification(double angleDelta);

    explicit CropController(QObject* parent = nullptr);
    ~CropController() override;

    EditorSession* session() const { return m_session; }
    void setSession(EditorSession* session);
    QSizeF available() const { return m_available; }
    void setAvailable(QSizeF available);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    bool isCropOn() const;
    QSizeF frameSize() const;
    QRectF pictureRect() const;
    // The live gesture: a drag translation and a pinch factor (none: zero and 1).
    QSizeF dragTranslation() const { return m_gestures ? m_gestures->dragTranslation() : QSizeF(0, 0); }
    double gestureScale() const { return m_gestures ? m_gestures->gestureScale() : 1.0; }

    // `translation` since the drag began, in the crop frame's own points.
    Q_INVOKABLE void dragChanged(QPointF translation);
    Q_INVOKABLE void dragEnded(QPointF translation);
    // `magnification` since the pinch began.
    Q_INVOKABLE void pinchChanged(double magnification);
    Q_INVOKABLE void pinchEnded(double magnification);
    // Ctrl + wheel: a pinch that ends at once, one step per notch.
    Q_INVOKABLE void wheelZoom(double angleDelta);

Q_SIGNALS:
    void sessionChanged();
    void availableChanged();
    void enabledChanged();
    void geometryChanged();

private:
    void drop();
    QSizeF pictureSize() const;

    QPointer<EditorSession> m_session;
    QSizeF m_available;
    std::optional<CropGestures> m_gestures;
    bool m_enabled = false;
    bool m_dragging = false;
    bool m_pinching = false;
};

} // namespace quillmere::app
