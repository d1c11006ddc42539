#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace quillmere::ExportFile {

// The format an exported picture is written in, from the file's extension: "png" or
// "jpeg"; nothing for any other extension.
std::optional<QByteArray> formatFor(const QString& path);

// Writes an exported picture: PNG keeps transparency, JPEG (quality 100) lays it on black.
// Written to a temporary file and renamed, so a failure leaves no partial picture. Returns
// the reason it failed, or nothing.
std::optional<QString> write(const QImage& flattened, const QString& path, const QByteArray& format);

} // namespace quillmere::ExportFile
