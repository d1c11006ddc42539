/*
 * Builds targets holding either a picture or a document and derives their hash, id and equality
 * from the content, a picture counting by its PNG bytes, encoded afresh at each call.
 */
#include "models/NavigationTarget.h"

#include <QBuffer>

namespace quillmere {

NavigationTarget NavigationTarget::image(QImage picture)
{
    NavigationTarget target;
    target.m_kind = Kind::image;
    target.m_picture = std::move(picture);
    return target;
}

NavigationTarget NavigationTarget::mainScreenViewModel(DocumentPtr document)
{
    NavigationTarget target;
    target.m_kind = Kind::mainScreenViewModel;
    target.m_document = std::move(document);
    return target;
}

// Nothing for a null picture or a failed encoding; callers then hash it as 0, and two such
// pictures compare equal.
std::optional<QByteArray> NavigationTarget::pngEncoding() const
{
    if (m_picture.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_picture.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

std::size_t NavigationTarget::hash() const
{
    // The kind goes in first because a picture without an encoding and a null document both add 0.
    std::size_t seed = m_kind == Kind::image ? qHash(QByteArrayLiteral("image"))
                                             : qHash(QByteArrayLiteral("mainScreenViewModel"));
    if (m_kind == Kind::image) {
        const auto png = pngEncoding();
        hashing::combine(seed, png ? qHash(*png) : 0);
    } else {
        hashing::combine(seed, m_document ? m_document->hash() : 0);
    }
    return seed;
}

QString NavigationTarget::id() const
{
    if (m_kind == Kind::image) {
        const auto png = pngEncoding();
        return QStringLiteral("image-") + QString::number(png ? qHash(*png) : 0);
    }
    // A null document gives "mainScreenViewModel-0".
    return QStringLiteral("mainScreenViewModel-") + QString::number(m_document ? m_document->hash() : 0);
}

bool operator==(const NavigationTarget& a, const NavigationTarget& b)
{
    if (a.m_kind != b.m_kind)
        return false;
    if (a.m_kind == NavigationTarget::Kind::image)
        return a.pngEncoding() == b.pngEncoding();
    // Keeps the dereference below from meeting null: two null documents are equal, one null and
    // one real are not.
    if (!a.m_document || !b.m_document)
        return a.m_document == b.m_document;
    return *a.m_document == *b.m_document;
}

} // namespace quillmere
