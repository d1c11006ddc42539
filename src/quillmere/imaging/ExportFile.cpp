#include "imaging/ExportFile.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace quillmere::ExportFile {

std::optional<QByteArray> formatFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return QByteArray("png");
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QByteArray("jpeg");
    return std::nullopt;
}

std::optional<QString> write(const QImage& flattened, const QString& path, const QByteArray& format)
{
    // Unbuffered: a buffered QSaveFile (Qt 6.4) flushes only inside commit(), ignores a
    // failure there and renames a cut-short picture into place (seen on a full disk).
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    QImageWriter writer(&file, format);
    if (format == "jpeg")
        writer.setQuality(100);
    if (!writer.write(format == "jpeg" ? flattened.convertToFormat(QImage::Format_RGB32) : flattened)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace quillmere::ExportFile
