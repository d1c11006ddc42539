#include "models/PictureMatcher.h"

#include "models/PictureFiles.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace quillmere {

std::optional<QByteArray> DigestPictureMatcher::pixelDigest(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QImage picture = PictureFiles::read(path);
    if (picture.isNull())
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Rows are hashed without their padding, whose bytes the decoder leaves undefined.
    const qint64 rowBytes = (qint64(picture.width()) * picture.depth() + 7) / 8;
    const qint64 header[] = {picture.width(), picture.height(),
                             qint64(picture.devicePixelRatio() * 1000), rowBytes * picture.height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(header), sizeof header));
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes));
    return hash.result();
}

std::optional<QByteArray> DigestPictureMatcher::cachedDigest(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists()) {
        m_digests.remove(path);
        return std::nullopt;
    }
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    auto found = m_digests.find(path);
    if (found != m_digests.end() && found->size == size && found->modified == modified)
        return found->digest;
    Entry entry{size, modified, pixelDigest(path)};
    m_digests.insert(path, entry);
    return entry.digest;
}

std::optional<qsizetype> DigestPictureMatcher::findMatch(const QString& candidatePath,
                                                         const QList<QString>& storedPaths)
{
    const auto candidate = cachedDigest(candidatePath);
    if (!candidate)
        return std::nullopt;
    for (qsizetype i = 0; i < storedPaths.size(); ++i) {
        if (cachedDigest(storedPaths[i]) == candidate)
            return i;
    }
    return std::nullopt;
}

} // namespace quillmere
