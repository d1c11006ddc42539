#pragma once

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace quillmere::app {

// Lays its children out as the gallery's masonry: each child gets the column width and is
// placed, in order, into the shortest column. The children set their own heights.
// A child with a `nearView` property is told whether it lies within a view height of the
// part shown (`viewTop`, `viewHeight`, in the masonry's own coordinates), so only those
// load their pictures, whatever the size of the collection.
class MasonryItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Masonry)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY columnWidthChanged FINAL)
    Q_PROPERTY(double viewTop READ viewTop WRITE setViewTop NOTIFY viewChanged FINAL)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY viewChanged FINAL)

public:
    explicit MasonryItem(QQuickItem* parent = nullptr);

    int columns() const { return m_columns; }
    void setColumns(int columns);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    double columnWidth() const;
    double viewTop() const { return m_viewTop; }
    void setViewTop(double top);
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height);

Q_SIGNALS:
    void columnsChanged();
    void spacingChanged();
    void columnWidthChanged();
    void viewChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void markNearView();

    int m_columns = 2;
    double m_viewTop = 0;
    // Until told, everything counts as near (a masonry outside a scrolling view).
    double m_viewHeight = -1;
    double m_spacing = 20;
};

} // namespace quillmere::app
