/*
 * Feeds the What's New sheet with its feature rows, the resource addresses of its movie and still
 * picture, and the decision whether the movie can play. The object keeps no rows of its own: the
 * count and the data are both taken from the shared list at each call.
 */
#include "settings/WhatsNewRows.h"

#include "models/Resources.h"
#include "screens/WhatsNew.h"

#include <QQuickWindow>

namespace quillmere::app {

WhatsNewRows::WhatsNewRows(QObject* parent)
    : QAbstractListModel(parent)
{
}

QUrl WhatsNewRows::movie()
{
    return QUrl(QStringLiteral("qrc:/movie/%1.%2")
                    .arg(QLatin1String(Resources::whatsNewMovieName), QLatin1String(Resources::whatsNewMovieType)));
}

QUrl WhatsNewRows::poster()
{
    // The still picture shares the movie's base name, so renaming one resource means renaming the
    // other.
    return QUrl(QStringLiteral("qrc:/movie/%1.jpg").arg(QLatin1String(Resources::whatsNewMovieName)));
}

bool WhatsNewRows::moviePlays()
{
    // The software adaptation ("software" backend) reports the RHI's API, not Software.
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software")
        && QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

int WhatsNewRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(WhatsNew::rows().size());
}

QVariant WhatsNewRows::data(const QModelIndex& index, int role) const
{
    // Held in a local so that the row reference taken below stays valid until the function
    // returns.
    const QList<WhatsNew::Row> rows = WhatsNew::rows();
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const WhatsNew::Row& row = rows[index.row()];
    switch (role) {
    case SymbolRole: return row.symbol;
    case TitleRole: return row.title;
    case ContentRole: return row.content;
    default: return {};
    }
}

QHash<int, QByteArray> WhatsNewRows::roleNames() const
{
    return {{SymbolRole, "symbol"}, {TitleRole, "title"}, {ContentRole, "content"}};
}

} // namespace quillmere::app
