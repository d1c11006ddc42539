#pragma once

// A test on its own collection, with a folder for input files, and the check that a
// command is refused the way the tool refuses: one line, exit code 2, nothing changed.

#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmere::test {

class CliDataTest : public ::testing::Test
{
protected:
    DataFolder data;
    QTemporaryDir inputs;

    CliResult run(const QStringList& arguments) const { return runCli(data.folders(), arguments); }
    QString input(const QString& name, const QByteArray& bytes) const
    {
        QFile file(inputs.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QByteArray collection() const { return data.read(QStringLiteral("models.json")); }
    QStringList folderListing() const
    {
        return QDir(data.folders().documents).entryList(QDir::Files) + QDir(data.folders().thumbnailFolder()).entryList(QDir::Files);
    }

    // A refusal: exit code 2, one line on standard error and nothing else, nothing stored
    // changed.
    void expectRefusal(const QStringList& arguments, const char* saying) const
    {
        const QByteArray before = collection();
        const QStringList files = folderListing();
        const CliResult result = run(arguments);
        const std::string command = arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << command;
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << command << "\n" << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(saying))) << command << "\n" << result.err.toStdString();
        EXPECT_EQ(collection(), before) << command;
        EXPECT_EQ(folderListing(), files) << command;
    }
};

} // namespace quillmere::test
