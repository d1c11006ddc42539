/*
 * Finds a picture among stored files in two stages. Each file is first reduced to a fingerprint,
 * cached by path until its size or modification time changes; only files whose fingerprint agrees
 * with the candidate's are then decoded again and compared row by row. A hash collision therefore
 * costs extra decoding but never gives a false match.
 */
#include "models/PictureMatcher.h"

#include "models/PictureFiles.h"

#include <QFileInfo>

#include <cstring>

namespace quillmere {

namespace {

// Bytes of a row that hold pixels; the padding after them is left undefined by decoders.
qsizetype rowBytes(const QImage& picture)
{
    // Rounds up to whole bytes: 3 pixels of 24 bits give (72 + 7) / 8 = 9, though a QImage row
    // takes 12.
    return (qsizetype(picture.width()) * picture.depth() + 7) / 8;
}

} // namespace

bool PictureMatcher::samePixels(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio()
        || rowBytes(a) != rowBytes(b))
        return false;
    const qsizetype bytes = rowBytes(a);
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0)
            return false;
    return true;
}

std::optional<DigestPictureMatcher::Fingerprint> DigestPictureMatcher::fingerprint(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    Fingerprint print{picture.width(), picture.height(), picture.devicePixelRatio(), 0};
    const qsizetype bytes = rowBytes(picture);
    // Each row's hash seeds the next, so the order of rows counts.
    for (int y = 0; y < picture.height(); ++y)
        print.pixelHash = qHashBits(picture.constScanLine(y), bytes, print.pixelHash);
    return print;
}

std::optional<DigestPictureMatcher::Fingerprint> DigestPictureMatcher::cachedFingerprint(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists()) {
        m_fingerprints.remove(path);
        return std::nullopt;
    }
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const auto found = m_fingerprints.constFind(path);
    if (found != m_fingerprints.constEnd() && found->size == size && found->modified == modified)
        return found->fingerprint;
    // A failed decode is cached as well, so a broken file is not read again until it changes.
    Entry entry{size, modified, fingerprint(PictureFiles::read(path))};
    m_fingerprints.insert(path, entry);
    return entry.fingerprint;
}

std::optional<qsizetype> DigestPictureMatcher::findMatch(const QString& candidatePath,
                                                         const QList<QString>& storedPaths)
{
    const auto candidate = cachedFingerprint(candidatePath);
    if (!candidate)
        return std::nullopt;
    QImage candidatePixels;
    for (qsizetype i = 0; i < storedPaths.size(); ++i) {
        // An undecodable stored file has an empty fingerprint, which never equals the candidate's.
        if (cachedFingerprint(storedPaths[i]) != candidate)
            continue;
        if (storedPaths[i] == candidatePath)
            return i;
        if (candidatePixels.isNull())
            candidatePixels = PictureFiles::read(candidatePath);
        if (samePixels(candidatePixels, PictureFiles::read(storedPaths[i])))
            return i;
    }
    return std::nullopt;
}

} // namespace quillmere
