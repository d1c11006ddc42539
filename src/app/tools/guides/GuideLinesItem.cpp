/*
 * Draws the document's guides as one painted layer and keeps it current. One observer follows the
 * six guide models and schedules a repaint on a change, while a set of part flags, passed along
 * with each paint, says what to leave out.
 */
#include "tools/guides/GuideLinesItem.h"

#include "editor/DocumentObserver.h"
#include "guides/GuideLayer.h"

#include <QPainter>

namespace quillmere::app {

GuideLinesItem::GuideLinesItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_observer(new DocumentObserver([this] { update(); }, this))
{
    setAntialiasing(true);
}

void GuideLinesItem::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    if (document)
        m_observer->observe({document->gridModel(), document->phiGridModel(), document->dynamicSymmetryModel(),
                             document->armatureHarmonicModel(), document->goldenSpiralModel(),
                             document->goldenTriangleModel()});
    else
        m_observer->stop();
    update();
    Q_EMIT documentChanged();
}

void GuideLinesItem::setInteractiveTool(InteractiveTool tool)
{
    if (m_interactiveTool == tool)
        return;
    m_interactiveTool = tool;
    // At most one flag is cleared: with the dynamic symmetry tool active, its added lines are left
    // out and the harmonic armature's are drawn.
    m_parts.dynamicSymmetryAddedLines = tool != InteractiveTool::dynamicSymmetry;
    m_parts.harmonicArmatureAddedLines = tool != InteractiveTool::harmonicArmature;
    update();
    Q_EMIT partsChanged();
}

// `part` refers to a field inside `m_parts`, so the assignment changes what the next paint draws.
void GuideLinesItem::setPart(bool& part, bool shows)
{
    if (part == shows)
        return;
    part = shows;
    update();
    Q_EMIT partsChanged();
}

void GuideLinesItem::paint(QPainter* painter)
{
    if (!m_document || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QSizeF size(width(), height());
    drawGuideLayer(*painter, *m_document, size, size, m_parts);
}

} // namespace quillmere::app
