/*
 * Sends each line to one replaceable sink shared by the whole program, with a mutex guarding both
 * use and replacement.
 */
#include "models/DiagnosticLog.h"

#include <cstdio>
#include <mutex>

namespace quillmere {

namespace {

std::mutex sinkMutex;

std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> current = [](const QString& line) {
        std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
    };
    return current;
}

} // namespace

void diagnosticLog(const QString& line)
{
    std::lock_guard lock(sinkMutex);
    // Runs under the lock, so a sink must not log or replace the sink itself.
    sink()(line);
}

void setDiagnosticSink(std::function<void(const QString&)> newSink)
{
    std::lock_guard lock(sinkMutex);
    sink() = std::move(newSink);
}

} // namespace quillmere
