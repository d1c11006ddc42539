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
// Repaints whenever a setting of the document changes.
class GuideLinesItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(bool showsDynamicSymmetryLines READ showsDynamicSymmetryLines WRITE setShowsDynamicSymmetryLines
                   NOTIFY partsChanged FINAL)
    Q_PROPERTY(bool showsHarmonicArmatureLines READ showsHarmonicArmatureLines WRITE setShowsHarmonicArmatureLines
                   NOTIFY partsChanged FINAL)
    Q_PROPERTY(bool showsGoldenSpiral READ showsGoldenSpiral WRITE setShowsGoldenSpiral NOTIFY partsChanged FINAL)

public:
    explicit GuideLinesItem(QQuickItem* parent = nullptr);

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    bool showsDynamicSymmetryLines() const { return m_parts.dynamicSymmetryAddedLines; }
    void setShowsDynamicSymmetryLines(bool shows) { setPart(m_parts.dynamicSymmetryAddedLines, shows); }
    bool showsHarmonicArmatureLines() const { return m_parts.harmonicArmatureAddedLines; }
    void setShowsHarmonicArmatureLines(bool shows) { setPart(m_parts.harmonicArmatureAddedLines, shows); }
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
    class DocumentObserver* m_observer;
};

} // namespace quillmere::app
