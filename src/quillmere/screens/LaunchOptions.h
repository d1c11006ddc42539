#pragma once

#include "models/Enumerations.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace quillmere {

// The application's command line:
//   quillmere [--data-dir DIR] [FILE] [--open INDEX] [--tab values|portrait|composition|adjust|compare]
//             [--size WxH] [--grab OUT.png] [--lang LANGUAGE]
struct LaunchOptions
{
    std::optional<QString> dataDir;
    std::optional<QString> file;
    std::optional<int> openIndex;
    std::optional<ControlsType> tab;
    std::optional<QSize> size;
    std::optional<QString> grab;
    // The screens' language ("fr"); the system's when absent.
    std::optional<QString> language;

    // The options of `arguments` (without the program name), or one line saying what is
    // wrong with them.
    static std::variant<LaunchOptions, QString> parse(const QStringList& arguments);

    static QString usage();
};

} // namespace quillmere
