#pragma once

#include "adjust/CropGestures.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

class EditorSession;

// The crop view's drag and pinch (mouse: drag, Ctrl + wheel), as the overlay reports them
// in the crop frame's own coordinates. The rules are the engine's `CropGestures`: while a
// gesture runs only the session's live `cropDragTranslation` and `cropGestureScale`
// change; when it ends the adjust model is written.
class CropGestureController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::EditorSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    // Whether the gestures are attached (crop on and the Crop control selected). Turning
    // this off drops any gesture in progress.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    // How much one wheel notch (120 eighths of a degree) scales the picture.
    static constexpr double wheelStep = 1.1;
    static double wheelMagnification(double angleDelta);

    explicit CropGestureController(QObject* parent = nullptr);
    ~CropGestureController() override;

    EditorSession* session() const { return m_session; }
    void setSession(EditorSession* session);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // `translation` since the drag began and the crop frame's size, both in frame points.
    Q_INVOKABLE void dragChanged(QPointF translation, QSizeF frame);
    Q_INVOKABLE void dragEnded(QPointF translation, QSizeF frame);
    // `magnification` since the pinch began.
    Q_INVOKABLE void pinchChanged(double magnification);
    Q_INVOKABLE void pinchEnded(double magnification);
    // Ctrl + wheel: a pinch that ends at once, one step per notch.
    Q_INVOKABLE void wheelZoom(double angleDelta);

Q_SIGNALS:
    void sessionChanged();
    void enabledChanged();

private:
    void publish();
    void drop();
    QSizeF pictureSize() const;

    QPointer<EditorSession> m_session;
    std::optional<CropGestures> m_gestures;
    bool m_enabled = false;
    bool m_dragging = false;
    bool m_pinching = false;
};

} // namespace quillmere::app
