#include "imaging/MaskCache.h"

#include "models/DiagnosticLog.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace quillmere {

namespace {

QString maskFileName(const QString& key)
{
    return key + QStringLiteral(".png");
}

} // namespace

MaskCache::MaskCache(std::optional<QString> folder) : m_folder(std::move(folder)) {}

QString MaskCache::folderIn(const AppFolders& folders)
{
    return QDir(folders.cache).filePath(QStringLiteral("ForegroundMasks"));
}

std::optional<QString> MaskCache::keyOf(const QString& picturePath)
{
    QFile file(picturePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<QString> MaskCache::maskFile(const QString& key) const
{
    if (!m_folder || m_folder->isEmpty())
        return std::nullopt;
    return QDir(*m_folder).filePath(maskFileName(key));
}

MaybePicture MaskCache::readMask(const QString& key, cv::Size size) const
{
    const auto path = maskFile(key);
    if (!path || !QFile::exists(*path))
        return std::nullopt;
    const QImage stored(*path, "PNG");
    if (stored.isNull() || stored.format() != QImage::Format_Grayscale8 || stored.width() != size.width
        || stored.height() != size.height)
        return std::nullopt;
    const Picture borrowed(stored.height(), stored.width(), CV_8UC1, const_cast<uchar*>(stored.constBits()),
                           std::size_t(stored.bytesPerLine()));
    return borrowed.clone();
}

void MaskCache::writeMask(const QString& key, const Picture& mask) const
{
    const auto path = maskFile(key);
    if (!path)
        return;
    const Picture continuous = mask.isContinuous() ? mask : mask.clone();
    const QImage image(continuous.data, continuous.cols, continuous.rows, qsizetype(continuous.step),
                       QImage::Format_Grayscale8);
    // Written whole or not at all, so a crash never leaves a truncated mask to be trusted.
    QDir().mkpath(*m_folder);
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        diagnosticLog(QStringLiteral("Cannot keep the foreground mask in %1").arg(*path));
}

MaybePicture MaskCache::maskFor(const std::optional<QString>& picturePath, const Picture& picture,
                                const Segment& segment)
{
    const auto key = picturePath ? keyOf(*picturePath) : std::nullopt;
    if (!key)
        return segment(picture);
    if (*key == m_memoryKey && m_memoryMask.size() == picture.size())
        return m_memoryMask;
    MaybePicture mask = readMask(*key, picture.size());
    if (!mask) {
        mask = segment(picture);
        if (!mask)
            return std::nullopt;
        writeMask(*key, *mask);
    }
    m_memoryKey = *key;
    m_memoryMask = *mask;
    return mask;
}

void MaskCache::removeMaskOf(const AppFolders& folders, const QString& picturePath)
{
    const auto key = keyOf(picturePath);
    if (!key)
        return;
    const QString path = QDir(folderIn(folders)).filePath(maskFileName(*key));
    if (QFile::exists(path) && !QFile::remove(path))
        diagnosticLog(QStringLiteral("Cannot remove the foreground mask %1").arg(path));
}

} // namespace quillmere
