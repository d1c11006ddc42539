#pragma once

#include "gallery/GalleryList.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QPointF>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The gallery's masonry, placed for the whole collection, offered to a Repeater only for the
// documents near what is shown. Every tile's place follows from the column width and its
// proportions, both known before any item or picture exists, so the layout is computed here
// for all documents and stays put while the items come and go; only the documents within a
// view height above and below the view have items (and so load pictures). A 1000-document
// collection then costs a few dozen tiles, not a thousand.
//
// The lead tile (the one that adds a picture) takes the first place; its height is given.
// Rows are a contiguous run of documents in collection order, so a scroll adds and removes
// rows at the ends and the tiles that stay are left alone.
class GalleryWindow : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::GalleryList* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY placementChanged FINAL)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY placementChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY placementChanged FINAL)
    Q_PROPERTY(double leadHeight READ leadHeight WRITE setLeadHeight NOTIFY placementChanged FINAL)
    Q_PROPERTY(double viewTop READ viewTop WRITE setViewTop NOTIFY viewChanged FINAL)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY viewChanged FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY placementChanged FINAL)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY placementChanged FINAL)

public:
    // The source's roles, and the document's index in the collection and its place.
    enum Role {
        PictureUrlRole = GalleryList::PictureUrlRole,
        FileNameRole = GalleryList::FileNameRole,
        AspectRole = GalleryList::AspectRole,
        DocumentIndexRole = Qt::UserRole + 100,
        TileXRole,
        TileYRole,
    };

    explicit GalleryWindow(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    GalleryList* source() const { return m_source; }
    void setSource(GalleryList* source);
    double width() const { return m_width; }
    void setWidth(double width);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    double leadHeight() const { return m_leadHeight; }
    void setLeadHeight(double height);
    double viewTop() const { return m_viewTop; }
    void setViewTop(double top);
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height);

    double columnWidth() const;
    double contentHeight() const { return m_contentHeight; }

    // The view top that shows the whole of the document's tile, moving as little as
    // possible from `top` (unchanged when it is already shown); for keyboard focus.
    Q_INVOKABLE double viewTopShowing(int documentIndex, double top) const;

    // The documents that have rows: [first, first + count).
    int firstShown() const { return m_first; }

Q_SIGNALS:
    void sourceChanged();
    void placementChanged();
    void viewChanged();

private:
    struct Layout
    {
        QList<QPointF> places;
        QList<double> heights;
        double height = 0;
    };
    Layout place() const;
    void placeAdded(const QModelIndex& parent, int first, int last);
    void relayout();
    // The run of documents near the view, by the current places.
    std::pair<int, int> nearRun() const;
    void moveWindow();

    QPointer<GalleryList> m_source;
    double m_width = 0;
    int m_columns = 2;
    double m_spacing = 20;
    double m_leadHeight = 0;
    double m_viewTop = 0;
    double m_viewHeight = 0;

    QList<QPointF> m_places; // of the documents, lead tile excluded
    QList<double> m_heights;
    double m_contentHeight = 0;
    int m_first = 0;
    int m_count = 0;
};

} // namespace quillmere::app
