#pragma once

// Runs quillmere-cli on a test's data folder, as a user would from the shell.

#include "models/AppFolders.h"

#include <QProcess>
#include <QStringList>

namespace quillmere::test {

struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;

    QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

inline CliResult runCli(const AppFolders& folders, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.start(QStringLiteral(QUILLMERE_CLI), QStringList{QStringLiteral("--data-dir"), folders.documents} + arguments);
    process.waitForFinished(timeoutMs);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace quillmere::test
