#pragma once

#include "models/AppFolders.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace quillmere::fuzz {

// What every target needs once per process: a Qt application without a display, quiet
// diagnostics, and a scratch folder laid out as a data folder.
struct Environment
{
    AppFolders folders;
    QString scratchFile(const QString& name) const;
    // A small picture in the documents folder under this name, so stored documents in
    // the corpus that name it are rendered too.
    static constexpr const char* pictureName = "00000000-0000-0000-0000-000000000000.png";
};
const Environment& environment();

// Writes `data` to `path`, replacing it. Aborts when it cannot: the target cannot run.
void writeFile(const QString& path, const std::uint8_t* data, std::size_t size);

// A broken invariant: stop so the fuzzer keeps the input.
[[noreturn]] void fail(const char* what);

} // namespace quillmere::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
