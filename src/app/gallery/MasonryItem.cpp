/*
 * Places the visible children in masonry columns and flags those near the view. Changes to
 * columns, spacing, width or the children only ask for a polish, so several of them before a frame
 * cost one layout in `updatePolish`. A change of view moves no tile, so it runs `markNearView`
 * directly; a layout runs it last, because nearness depends on the new positions.
 */
#include "gallery/MasonryItem.h"

#include "screens/MasonryLayout.h"

#include <QVariant>

#include <algorithm>

namespace quillmere::app {

MasonryItem::MasonryItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void MasonryItem::setColumns(int columns)
{
    if (m_columns == columns)
        return;
    m_columns = columns;
    polish();
    Q_EMIT columnsChanged();
    // `columnWidth` is computed from the members at each call, so readers get the new width now,
    // before the polish resizes the tiles.
    Q_EMIT columnWidthChanged();
}

void MasonryItem::setSpacing(double spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    polish();
    Q_EMIT spacingChanged();
    Q_EMIT columnWidthChanged();
}

void MasonryItem::setViewTop(double top)
{
    if (m_viewTop == top)
        return;
    m_viewTop = top;
    markNearView();
    Q_EMIT viewChanged();
}

void MasonryItem::setViewHeight(double height)
{
    if (m_viewHeight == height)
        return;
    m_viewHeight = height;
    markNearView();
    Q_EMIT viewChanged();
}

void MasonryItem::markNearView()
{
    // A view height above and below what is shown, so a scroll finds its pictures decoded.
    const double margin = std::max(m_viewHeight, 0.0);
    const double top = m_viewTop - margin, bottom = m_viewTop + m_viewHeight + margin;
    for (QQuickItem* child : childItems()) {
        const QVariant flag = child->property("nearView");
        // Children that don't declare the property, such as Repeaters, are passed over; setting it
        // on them would add a dynamic property.
        if (!flag.isValid())
            continue;
        // A negative view height is tested first because the range computed from it is empty and
        // would mark tiles as far away.
        const bool near = m_viewHeight < 0 || (child->y() + child->height() >= top && child->y() <= bottom);
        if (flag.toBool() != near)
            child->setProperty("nearView", near);
    }
}

double MasonryItem::columnWidth() const
{
    return MasonryLayout{m_columns, m_spacing}.columnWidth(width());
}

void MasonryItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        connect(data.item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // An item that lives on under another parent must no longer trigger layouts here.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
}

void MasonryItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width matters: the layout sets the implicit height itself, and answering the
    // resulting height change would ask for a needless further layout.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
        Q_EMIT columnWidthChanged();
    }
}

void MasonryItem::updatePolish()
{
    const MasonryLayout layout{m_columns, m_spacing};
    QList<QQuickItem*> tiles;
    QList<double> heights;
    for (QQuickItem* child : childItems()) {
        // Repeaters sit among the children; only visible items take a place.
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        tiles.push_back(child);
        heights.push_back(child->height());
    }
    const double c = layout.columnWidth(width());
    const MasonryLayout::Placement placement = layout.place(width(), heights);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        // A child whose height follows its width changes height here, after the heights were
        // gathered. Its `heightChanged` then asks for another polish, which places it by the new
        // height.
        tiles[i]->setWidth(c);
        tiles[i]->setPosition(placement.positions[i]);
    }
    setImplicitHeight(placement.height);
    markNearView();
}

} // namespace quillmere::app
