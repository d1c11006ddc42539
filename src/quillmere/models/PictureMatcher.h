#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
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
};

// Compares SHA-256 digests of the decoded pixels, remembered per file by name, size and
// modification time, so a save decodes only pictures it has not seen before.
class DigestPictureMatcher : public PictureMatcher
{
public:
    std::optional<qsizetype> findMatch(const QString& candidatePath,
                                       const QList<QString>& storedPaths) override;

    // The digest of a picture's size, scale and pixels; none when it cannot be decoded.
    static std::optional<QByteArray> pixelDigest(const QString& path);

private:
    std::optional<QByteArray> cachedDigest(const QString& path);

    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        std::optional<QByteArray> digest;
    };
    QHash<QString, Entry> m_digests;
};

} // namespace quillmere
