/*
 * Gives tests a temporary documents folder, repeatable pictures and a capture of diagnostic lines.
 * File names resolve inside that folder. Pictures depend only on seed and size.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <cmath>
#include <cstdio>

namespace quillmere::test {

// `m_dir` is declared before `m_folders`, so its path exists when the folders are derived from it.
DataFolder::DataFolder()
    : m_folders(AppFolders::under(m_dir.path() + QStringLiteral("/data")))
{
    QDir().mkpath(m_folders.documents);
}

QString DataFolder::path(const QString& name) const
{
    return QDir(m_folders.documents).filePath(name);
}

QByteArray DataFolder::read(const QString& name) const
{
    QFile file(path(name));
    // A file that can't be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void DataFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QImage samplePicture(int seed, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double fx = double(x) / width, fy = double(y) / height;
            // The seed shifts red and blue only; seed 0 at the top-left pixel gives (127, 0, 255).
            const int r = int(255 * (0.5 + 0.5 * std::sin(6.0 * fx + seed)));
            const int g = int(255 * fy);
            const int b = int(255 * (0.5 + 0.5 * std::cos(4.0 * (fx + fy) + 2.0 * seed)));
            picture.setPixel(x, y, qRgb(r, g, b));
        }
    }
    return picture;
}

QString writeSamplePicture(const QString& path, int seed, int width, int height)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(95);
    writer.write(samplePicture(seed, width, height));
    return path;
}

CapturedLog::CapturedLog()
{
    setDiagnosticSink([this](const QString& line) { m_lines.push_back(line); });
}

CapturedLog::~CapturedLog()
{
    // Replaces the sink that captured `this` with printing, not with whichever sink was set
    // before.
    setDiagnosticSink([](const QString& line) { std::printf("%s\n", qPrintable(line)); });
}

} // namespace quillmere::test
