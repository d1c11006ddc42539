#pragma once

#include "models/AppFolders.h"
#include "models/DiagnosticLog.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

namespace quillmere::test {

// A fresh documents folder (with its cache folder) that disappears after the test.
class DataFolder
{
public:
    DataFolder();
    const AppFolders& folders() const { return m_folders; }
    QString path(const QString& name) const;
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    AppFolders m_folders;
};

// A photo-like picture: smooth colour gradients with a little detail, different for
// every `seed`, so JPEG coding and pixel comparison behave as with real photos.
QImage samplePicture(int seed, int width = 64, int height = 48);
// Writes `samplePicture` as a JPEG file and returns its path.
QString writeSamplePicture(const QString& path, int seed, int width = 64, int height = 48);

// Collects the storage layer's diagnostic lines for the life of the object.
class CapturedLog
{
public:
    CapturedLog();
    ~CapturedLog();
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

} // namespace quillmere::test
