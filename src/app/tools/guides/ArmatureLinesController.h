#pragma once

#include "models/MainScreenViewModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqml.h>

namespace quillmere::app {

class DocumentObserver;

// The added lines of the armature guide whose tool owns the picture (dynamic symmetry or
// harmonic armature; any other tool shows none) as the overlay with their handles shows them, over a picture laid out at `pictureSize`. Where a
// line goes and whether a drag moves it are the engine's added-line rules; the overlay
// only draws what this says and forwards each drag change here.
class ArmatureLinesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(quillmere::InteractiveTool tool READ tool WRITE setTool NOTIFY documentChanged FINAL)
    // Whether `tool` is an armature guide's; the overlay shows nothing otherwise.
    Q_PROPERTY(bool active READ active NOTIFY documentChanged FINAL)
    Q_PROPERTY(QSizeF pictureSize READ pictureSize WRITE setPictureSize NOTIFY pictureSizeChanged FINAL)
    // Positions in picture points: each vertical line's distance from the left edge, each
    // horizontal line's from the top. Empty while the guide is off.
    Q_PROPERTY(QList<double> verticalLines READ verticalLines NOTIFY changed FINAL)
    Q_PROPERTY(QList<double> horizontalLines READ horizontalLines NOTIFY changed FINAL)
    Q_PROPERTY(QColor linesColour READ linesColour NOTIFY changed FINAL)
    // The chevrons show, and the handles take drags, only while the guide's settings are open.
    Q_PROPERTY(double handleOpacity READ handleOpacity NOTIFY changed FINAL)
    Q_PROPERTY(bool handlesEnabled READ handlesEnabled NOTIFY changed FINAL)

public:
    explicit ArmatureLinesController(QObject* parent = nullptr);

    // The armature of a guide (dynamic symmetry, harmonic armature), or none.
    static ArmatureModel* armatureFor(MainScreenViewModel* document, GuideKind guide);

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    InteractiveTool tool() const { return m_tool; }
    void setTool(InteractiveTool tool);
    bool active() const { return model() != nullptr; }
    QSizeF pictureSize() const { return m_pictureSize; }
    void setPictureSize(QSizeF size);

    QList<double> verticalLines() const;
    QList<double> horizontalLines() const;
    QColor linesColour() const;
    double handleOpacity() const;
    bool handlesEnabled() const { return handleOpacity() > 0; }

    // The drawn line: 1 point across and as long as the picture, centred on its position.
    Q_INVOKABLE QRectF lineRect(bool vertical, double position) const;
    // One change of a drag of line `index` to `location` (picture points). A location
    // outside the picture along the line's axis leaves the line where it was; returns
    // whether the line moved.
    Q_INVOKABLE bool drag(bool vertical, int index, QPointF location);

Q_SIGNALS:
    void documentChanged();
    void pictureSizeChanged();
    void changed();

private:
    ArmatureModel* model() const;
    void watchModel();

    QPointer<MainScreenViewModel> m_document;
    InteractiveTool m_tool = InteractiveTool::none;
    QSizeF m_pictureSize;
    DocumentObserver* m_observer;
};

} // namespace quillmere::app
