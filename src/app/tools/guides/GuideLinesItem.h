#pragma once

#include "guides/GuideLayer.h"
#include "models/MainScreenViewModel.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The composition guides drawn over the shown picture, the same way an export draws them
// for a picture of the item's size: so what the painter sees is what the export holds.
// A part that an interactive overlay shows itself (an armature's added lines while their
// handles are out, the movable spiral) is left out here, so it is not drawn twice.
// Repaints whenever a setting of a guide changes.
class GuideLinesItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    // The tool that owns the picture: an armature's overlay draws its added lines itself.
    Q_PROPERTY(quillmere::InteractiveTool interactiveTool READ interactiveTool WRITE setInteractiveTool
                   NOTIFY partsChanged FINAL)
    Q_PROPERTY(bool showsGoldenSpiral READ showsGoldenSpiral WRITE setShowsGoldenSpiral NOTIFY partsChanged FINAL)

public:
    explicit GuideLinesItem(QQuickItem* parent = nullptr);

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    InteractiveTool interactiveTool() const { return m_interactiveTool; }
    void setInteractiveTool(InteractiveTool tool);
    bool showsGoldenSpiral() const { return m_parts.goldenSpiral; }
    void setShowsGoldenSpiral(bool shows) { setPart(m_parts.goldenSpiral, shows); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void documentChanged();
    void partsChanged();

private:
    void setPart(bool& part, bool shows);

    QPointer<MainScreenViewModel> m_document;
    GuideLayerParts m_parts;
    InteractiveTool m_interactiveTool = InteractiveTool::none;
    class DocumentObserver* m_observer;
};

} // namespace quillmere::app
