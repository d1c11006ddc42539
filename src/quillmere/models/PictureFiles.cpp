#include "models/PictureFiles.h"

#include "models/ValueCodecs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <optional>

namespace quillmere::PictureFiles {

QImage read(const QString& path)
{
    // Photos from today's cameras exceed Qt's default 128 MB decoding limit.
    if (QImageReader::allocationLimit() < 2048)
        QImageReader::setAllocationLimit(2048);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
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
