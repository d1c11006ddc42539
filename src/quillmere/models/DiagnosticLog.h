#pragma once

#include <QString>

#include <functional>

namespace quillmere {

// One-line diagnostics of the storage layer, never shown to the user. They go to standard
// output unless a program routes them elsewhere (the CLI keeps its output clean and sends
// them to standard error).
void diagnosticLog(const QString& line);
void setDiagnosticSink(std::function<void(const QString&)> sink);

} // namespace quillmere
