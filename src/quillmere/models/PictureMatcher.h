#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace quillmere {

// Finds the stored document whose reference picture is the same picture as a candidate's:
// same size, same scale, identical decoded pixels. A file that cannot be decoded matches
// nothing, not even another such file. Paths may be empty for names that lead nowhere.
class PictureMatcher
{
public:
    virtual ~PictureMatcher() = default;
    // Index of the first of `storedPaths` showing the same picture as `candidatePath`.
    virtual std::optional<qsizetype> findMatch(const QString& candidatePath,
                                               const QList<QString>& storedPaths) = 0;

    // The comparison itself: both decoded, same size and scale, identical pixel rows.
    static bool samePixels(const QImage& a, const QImage& b);
};

// Remembers a fingerprint of every picture file it has decoded (size, scale and a hash of
// the pixels), keyed by path, file size and modification time. A save then decodes only
// pictures it has not seen before, plus the one stored picture whose fingerprint agrees,
// which is compared pixel for pixel so the match stays exact.
class DigestPictureMatcher : public PictureMatcher
{
public:
    std::optional<qsizetype> findMatch(const QString& candidatePath,
                                       const QList<QString>& storedPaths) override;

    struct Fingerprint
    {
        int width = 0;
        int height = 0;
        qreal scale = 1;
        std::size_t pixelHash = 0;
        friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
    };
    static std::optional<Fingerprint> fingerprint(const QImage& picture);

private:
    std::optional<Fingerprint> cachedFingerprint(const QString& path);

    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        std::optional<Fingerprint> fingerprint;
    };
    QHash<QString, Entry> m_fingerprints;
};

} // namespace quillmere
