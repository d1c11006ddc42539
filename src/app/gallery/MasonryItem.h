#pragma once

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace quillmere::app {

// Lays its children out as the gallery's masonry: each child gets the column width and is
// placed, in order, into the shortest column. The children set their own heights.
class MasonryItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Masonry)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY columnWidthChanged FINAL)

public:
    explicit MasonryItem(QQuickItem* parent = nullptr);

    int columns() const { return m_columns; }
    void setColumns(int columns);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    double columnWidth() const;

Q_SIGNALS:
    void columnsChanged();
    void spacingChanged();
    void columnWidthChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    int m_columns = 2;
    double m_spacing = 20;
};

} // namespace quillmere::app
