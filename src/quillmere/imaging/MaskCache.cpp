/*
 * Finds a foreground mask by the hash of the stored picture's bytes, trying the mask in memory,
 * then the PNG file, then the caller's segmentation. maskFor drives this: a mask from the file or
 * from segmentation becomes the one in memory, and a newly segmented one is also written to the
 * folder. The static functions work from a document's folders alone and leave the mask in memory
 * untouched.
 */
#include "imaging/MaskCache.h"

#include "imaging/LargePictures.h"

#include "models/DiagnosticLog.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <cstring>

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

// Reads the whole file on each call. The name of the picture plays no part, so copies with the
// same bytes share one key and one mask file.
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

bool MaskCache::hasMaskFor(const AppFolders& folders, const QString& picturePath)
{
    const auto key = keyOf(picturePath);
    return key && QFile::exists(QDir(folderIn(folders)).filePath(maskFileName(*key)));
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
    // Decoded straight into the kept mask, which lives in mapped memory of its own: a
    // decoded copy freed afterwards would stay behind in the allocator's heap.
    QImageReader reader(*path, "PNG");
    // The size is asked for before decoding, so a mask of another size is turned down without
    // reading its pixels.
    if (reader.size() != QSize(size.width, size.height))
        return std::nullopt;
    Picture mask = newLargePicture(size, CV_8UC1);
    // This image borrows the mask's memory and row step; the reader can fill it in place when size
    // and format agree.
    QImage target(mask.data, mask.cols, mask.rows, qsizetype(mask.step), QImage::Format_Grayscale8);
    if (!reader.read(&target) || target.format() != QImage::Format_Grayscale8 || target.width() != size.width
        || target.height() != size.height)
        return std::nullopt;
    if (target.constBits() != mask.data) { // the reader made a picture of its own
        // Copied row by row, because the two pictures may pad their rows differently.
        for (int y = 0; y < mask.rows; ++y)
            std::memcpy(mask.ptr(y), target.constScanLine(y), std::size_t(mask.cols));
    }
    return mask;
}

void MaskCache::writeMask(const QString& key, const Picture& mask) const
{
    const auto path = maskFile(key);
    if (!path)
        return;
    // The QImage below does not own its pixels, so this local must stay alive until the image is
    // saved.
    const Picture continuous = mask.isContinuous() ? mask : mask.clone();
    const QImage image(continuous.data, continuous.cols, continuous.rows, qsizetype(continuous.step),
                       QImage::Format_Grayscale8);
    // Written whole or not at all, so a crash never leaves a truncated mask to be trusted.
    QDir().mkpath(*m_folder);
    QSaveFile file(*path);
    // The chain stops at the first failure, so commit() runs only after a complete save. A failure
    // is merely logged; maskFor still returns the mask and keeps it in memory.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        diagnosticLog(QStringLiteral("Cannot keep the foreground mask in %1").arg(*path));
}

MaybePicture MaskCache::maskFor(const std::optional<QString>& picturePath, const Picture& picture,
                                const Segment& segment)
{
    const auto key = picturePath ? keyOf(*picturePath) : std::nullopt;
    if (!key)
        return segment(picture);
    // The key describes the file, not the size it was decoded at, so the size is compared as well.
    if (*key == m_memoryKey && m_memoryMask.size() == picture.size())
        return m_memoryMask;
    MaybePicture mask = readMask(*key, picture.size());
    if (!mask) {
        mask = segment(picture);
        // A failed segmentation stores nothing, so the next call tries again and the earlier mask
        // in memory stays valid for its own key.
        if (!mask)
            return std::nullopt;
        writeMask(*key, *mask);
    }
    m_memoryKey = *key;
    // The kept mask and the returned one share their pixels, so writing into the result would
    // change later answers.
    m_memoryMask = *mask;
    return mask;
}

void MaskCache::removeMaskOf(const AppFolders& folders, const QString& picturePath)
{
    // The key comes from the picture's content, so this has to run while the picture file still
    // exists; otherwise nothing is removed.
    const auto key = keyOf(picturePath);
    if (!key)
        return;
    const QString path = QDir(folderIn(folders)).filePath(maskFileName(*key));
    if (QFile::exists(path) && !QFile::remove(path))
        diagnosticLog(QStringLiteral("Cannot remove the foreground mask %1").arg(path));
}

} // namespace quillmere
