#include "models/PictureFiles.h"

#include "models/ValueCodecs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <optional>

namespace quillmere::PictureFiles {

namespace {

quint32 bigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// Whether JPEG data reaches its end-of-picture marker. Segments are skipped by their
// lengths (an embedded thumbnail's own end marker does not count); scan data runs to the
// next marker that is not a restart marker or a stuffed 0xFF. Data after the end marker
// (some cameras append a video there) is allowed.
bool jpegIsComplete(const QByteArray& data)
{
    const qsizetype n = data.size();
    qsizetype i = 2; // after the start marker
    while (i + 1 < n) {
        if (quint8(data[i]) != 0xFF) { // stray bytes between segments, which decoders skip
            ++i;
            continue;
        }
        const quint8 marker = quint8(data[i + 1]);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        if (i + 1 >= n)
            return false;
        i += (qsizetype(quint8(data[i])) << 8) | quint8(data[i + 1]);
        if (marker == 0xDA) { // a scan: entropy-coded data up to the next real marker
            while (i + 1 < n) {
                if (quint8(data[i]) == 0xFF) {
                    const quint8 next = quint8(data[i + 1]);
                    if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF)
                        break;
                }
                ++i;
            }
        }
    }
    return false;
}

// Whether PNG data reaches its IEND chunk, walking the chunks by their lengths.
bool pngIsComplete(const QByteArray& data)
{
    qsizetype i = 8; // after the signature
    while (i + 8 <= data.size()) {
        const qint64 length = bigEndian32(data.constData() + i);
        if (data.mid(i + 4, 4) == "IEND")
            return true;
        i += 12 + length;
    }
    return false;
}

} // namespace

QImage read(const QString& path, QString* refusal)
{
    auto refuse = [refusal](const QString& why) {
        if (refusal)
            *refusal = why;
        return QImage();
    };
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("no such file"));
    if (file.size() > maxFileBytes)
        return refuse(QStringLiteral("the file is larger than %1 MB").arg(maxFileBytes >> 20));
    const QByteArray data = file.readAll();

    // The pixel limit bounds memory; Qt's own allocation limit stays as a second guard for
    // formats that do not state their size up front (16-bit pictures use 8 bytes a pixel).
    if (QImageReader::allocationLimit() < 2048)
        QImageReader::setAllocationLimit(2048);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return refuse(QStringLiteral("not a picture"));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels)
        return refuse(QStringLiteral("the picture is %1 × %2 pixels, above the limit of %3 megapixels")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(maxPixels / 1'000'000));
    if ((format == "jpeg" && !jpegIsComplete(data)) || (format == "png" && !pngIsComplete(data)))
        return refuse(QStringLiteral("the picture data ends early (the file is cut short)"));
    QImage picture = reader.read();
    if (picture.isNull())
        return refuse(QStringLiteral("the picture cannot be decoded"));
    if (qint64(picture.width()) * picture.height() > maxPixels) // a format without a stated size
        return refuse(QStringLiteral("the picture is above the limit of %1 megapixels").arg(maxPixels / 1'000'000));
    return picture;
}

QImage laidOnWhite(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    QImage flattened(picture.size(), QImage::Format_RGB32);
    if (flattened.isNull())
        return flattened; // too large to allocate: nothing is written rather than a crash
    flattened.fill(Qt::white);
    QPainter painter(&flattened);
    painter.drawImage(0, 0, picture);
    return flattened;
}

bool writeJpeg(const QImage& picture, const QString& path, int quality)
{
    if (picture.isNull())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    return writer.write(picture);
}

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

QString writeFailureReason(const QString& folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral(".write-test-%1").arg(QCoreApplication::applicationPid())));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return probe.errorString();
    QString reason = QStringLiteral("the disk may be full or the folder read-only");
    if (!writeAll(probe, QByteArray(64 * 1024, '\0')))
        reason = probe.errorString();
    probe.close();
    probe.remove();
    return reason;
}

QString newFileName(const QString& extension)
{
    return newIdentifierText() + extension;
}

std::optional<QString> remove(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return std::nullopt;
    return file.errorString();
}

} // namespace quillmere::PictureFiles
