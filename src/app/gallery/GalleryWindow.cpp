/*
 * Works out where every document's tile lies in the masonry, then offers as rows only the run of
 * documents near the view. The places and heights cover the whole collection and are indexed by
 * document, while a row number counts from `m_first`, so row 3 with `m_first` at 40 is document
 * 43. A change of source or of sizes goes through `relayout`, which resets the rows. A change of
 * view leaves the places alone and goes through `moveWindow`, which edits the ends of the run
 * where it can.
 */
#include "gallery/GalleryWindow.h"

#include "screens/MasonryLayout.h"

#include <algorithm>

namespace quillmere::app {

GalleryWindow::GalleryWindow(QObject* parent)
    : QAbstractListModel(parent)
{
}

int GalleryWindow::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant GalleryWindow::data(const QModelIndex& index, int role) const
{
    // `m_source` is a QPointer and turns null when the list is destroyed, while `m_count` keeps
    // its value until the next layout, so both are checked.
    if (!index.isValid() || index.row() >= m_count || !m_source)
        return {};
    const int document = m_first + index.row();
    switch (role) {
    case DocumentIndexRole:
        return document;
    case TileXRole:
        return m_places[document].x();
    case TileYRole:
        return m_places[document].y();
    default:
        // The shared roles have the same numbers as in `GalleryList`, so the role passes through
        // unchanged; only the row has to be turned into a document index.
        return m_source->data(m_source->index(document), role);
    }
}

QHash<int, QByteArray> GalleryWindow::roleNames() const
{
    return {{PictureUrlRole, "pictureUrl"}, {FileNameRole, "fileName"},  {AspectRole, "aspect"},
            {DocumentIndexRole, "documentIndex"}, {TileXRole, "tileX"}, {TileYRole, "tileY"}};
}

void GalleryWindow::setSource(GalleryList* source)
{
    if (m_source == source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        // Documents added after the tiles leave them in place; any other change of rows may
        // move places, so it lays out again.
        connect(m_source, &QAbstractItemModel::modelReset, this, &GalleryWindow::relayout);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &GalleryWindow::relayout);
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &GalleryWindow::placeAdded);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &GalleryWindow::relayout);
        connect(m_source, &QAbstractItemModel::rowsMoved, this, &GalleryWindow::relayout);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &GalleryWindow::relayout);
    }
    // With a null source `place` finds no documents, so this also empties the rows left by the
    // former source.
    relayout();
    Q_EMIT sourceChanged();
}

void GalleryWindow::setWidth(double width)
{
    if (m_width == width)
        return;
    m_width = width;
    // `relayout` emits `placementChanged`, the notify signal of all the size properties, so these
    // setters emit nothing themselves.
    relayout();
}

void GalleryWindow::setColumns(int columns)
{
    if (m_columns == columns)
        return;
    m_columns = columns;
    relayout();
}

void GalleryWindow::setSpacing(double spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    relayout();
}

void GalleryWindow::setLeadHeight(double height)
{
    if (m_leadHeight == height)
        return;
    m_leadHeight = height;
    relayout();
}

void GalleryWindow::setViewTop(double top)
{
    if (m_viewTop == top)
        return;
    m_viewTop = top;
    moveWindow();
    Q_EMIT viewChanged();
}

void GalleryWindow::setViewHeight(double height)
{
    if (m_viewHeight == height)
        return;
    m_viewHeight = height;
    moveWindow();
    Q_EMIT viewChanged();
}

double GalleryWindow::columnWidth() const
{
    return MasonryLayout{m_columns, m_spacing}.columnWidth(m_width);
}

GalleryWindow::Layout GalleryWindow::place() const
{
    const int count = m_source ? m_source->rowCount() : 0;
    const double c = columnWidth();
    QList<double> heights;
    heights.reserve(count + 1);
    heights.push_back(m_leadHeight);
    // The aspect is height over width: a column 200 wide and an aspect of 1.5 give a tile 300
    // high.
    for (int i = 0; i < count; ++i)
        heights.push_back(c * m_source->data(m_source->index(i), GalleryList::AspectRole).toDouble());
    MasonryLayout::Placement placement = MasonryLayout{m_columns, m_spacing}.place(m_width, heights);
    // The lead tile had to be placed first because it pushes the others down. Dropping it
    // afterwards makes index i mean document i again, while the total height still counts it.
    placement.positions.removeFirst();
    heights.removeFirst();
    return {std::move(placement.positions), std::move(heights), placement.height};
}

void GalleryWindow::placeAdded(const QModelIndex& parent, int first, int last)
{
    // Laid out before anything is stored, so the old places can be compared with the new. The size
    // test runs before the comparisons and keeps them inside the new lists: with 10 places and
    // documents 10 to 12 added, 13 - 3 is 10. The comparisons also catch documents inserted past
    // the rows but before other placed tiles.
    Layout layout = place();
    // Documents added after every tile that has a row leave those tiles where they are (each
    // tile's place follows from those before it): the rows stay and only the run grows.
    const bool rowsStay = !parent.isValid() && first >= m_first + m_count
                          && m_places.size() == layout.places.size() - (last - first + 1)
                          && std::equal(m_places.cbegin(), m_places.cend(), layout.places.cbegin())
                          && std::equal(m_heights.cbegin(), m_heights.cend(), layout.heights.cbegin());
    if (!rowsStay) {
        relayout();
        return;
    }
    m_places = std::move(layout.places);
    m_heights = std::move(layout.heights);
    m_contentHeight = layout.height;
    // Needs the new places stored first, since `nearRun` reads them; added tiles that fall near
    // the view get their rows here.
    moveWindow();
    Q_EMIT placementChanged();
}

void GalleryWindow::relayout()
{
    Layout layout = place();
    // Every tile may have moved: the rows are made again (a few dozen at most).
    beginResetModel();
    m_places = std::move(layout.places);
    m_heights = std::move(layout.heights);
    m_contentHeight = layout.height;
    // Read from the places just stored, and inside the reset, so places, `m_first` and `m_count`
    // change together for whoever is attached to the model.
    const auto [first, end] = nearRun();
    m_first = first;
    m_count = end - first;
    endResetModel();
    Q_EMIT placementChanged();
}

std::pair<int, int> GalleryWindow::nearRun() const
{
    // A view height above and below what is shown, so a scroll finds its pictures decoded.
    // Before the view's height is known, nothing is near.
    if (m_viewHeight <= 0 || m_width <= 0)
        return {0, 0};
    // With the view at 1000 and 600 high, tiles touching 400 to 2200 are near.
    const double top = m_viewTop - m_viewHeight, bottom = m_viewTop + 2 * m_viewHeight;
    // The run spans from the first near tile to the last. A short tile between them may already
    // lie above the range while a taller, earlier one still reaches into it; it keeps its row,
    // because rows must be contiguous.
    int first = -1, last = -1;
    for (int i = 0; i < int(m_places.size()); ++i) {
        const double y = m_places[i].y();
        if (y + m_heights[i] >= top && y <= bottom) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return first < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
}

void GalleryWindow::moveWindow()
{
    const auto [first, end] = nearRun();
    const int oldEnd = m_first + m_count;
    if (first == m_first && end == oldEnd)
        return;
    // With no document in common there is nothing to keep, so a reset does. Past this point the
    // runs share at least one document, so the trims below never empty the model.
    if (m_count == 0 || end <= m_first || first >= oldEnd || first == end) {
        beginResetModel();
        m_first = first;
        m_count = end - first;
        endResetModel();
        return;
    }
    // Overlapping runs: trim and extend at the ends, so the tiles that stay keep their items.
    if (first > m_first) {
        // Row numbers count from the current `m_first`, so each step updates it and `m_count`
        // before the next. Going from [10, 20) to [14, 25) removes rows 0 to 3, leaving 6 rows
        // from document 14, then inserts rows 6 to 10, making 11.
        beginRemoveRows({}, 0, first - m_first - 1);
        m_count -= first - m_first;
        m_first = first;
        endRemoveRows();
    }
    if (end < oldEnd) {
        // `oldEnd` still holds after a trim at the front, which moves `m_first` up and `m_count`
        // down by the same amount.
        beginRemoveRows({}, end - m_first, m_count - 1);
        m_count = end - m_first;
        endRemoveRows();
    }
    if (first < m_first) {
        beginInsertRows({}, 0, m_first - first - 1);
        m_count += m_first - first;
        m_first = first;
        endInsertRows();
    }
    if (end > m_first + m_count) {
        beginInsertRows({}, m_count, end - m_first - 1);
        m_count = end - m_first;
        endInsertRows();
    }
}

// An index outside the placed documents gives `top` back. With `top` at 500 and a view 600 high, a
// tile from 900 to 1300 gives 700, which brings its bottom edge just into view. A tile from 900 to
// 1700 is taller than the view, so the smaller value, 900, wins and its upper edge is shown.
double GalleryWindow::viewTopShowing(int documentIndex, double top) const
{
    if (documentIndex < 0 || documentIndex >= m_places.size())
        return top;
    const double y = m_places[documentIndex].y(), bottom = y + m_heights[documentIndex];
    if (y < top)
        return y;
    if (bottom > top + m_viewHeight)
        return std::min(y, bottom - m_viewHeight);
    return top;
}

} // namespace quillmere::app
