/*
 * Turns the command-line arguments into a LaunchOptions value or a one-line error. A single
 * left-to-right pass matches each argument against the known options, pulls in the value that
 * follows where one is needed, and stops at the first mistake. Small helpers convert tab names and
 * sizes, and the conflict between a file and an index is checked once the pass is over.
 */
#include "screens/LaunchOptions.h"

#include <QRegularExpression>

namespace quillmere {

namespace {

// Matching is exact and case-sensitive, so "Values" is refused. A new tab name also has to be
// added to the usage text and to the error message in parse().
std::optional<ControlsType> tabNamed(const QString& name)
{
    static const std::pair<const char*, ControlsType> tabs[] = {
        {"values", ControlsType::valuesAndShapes}, {"portrait", ControlsType::portrait},
        {"composition", ControlsType::composition}, {"adjust", ControlsType::adjust},
        {"compare", ControlsType::compare},
    };
    for (const auto& [tabName, type] : tabs)
        if (name == QLatin1String(tabName))
            return type;
    return std::nullopt;
}

std::optional<QSize> sizeFrom(const QString& text)
{
    // At most five digits a side keeps both numbers within int, so the conversions below can't
    // overflow.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // The pattern lets zero through, so "0x800" is turned down here, while "1280x800" passes both
    // checks.
    if (size.width() < 1 || size.height() < 1)
        return std::nullopt;
    return size;
}

} // namespace

QString LaunchOptions::usage()
{
    return QStringLiteral("usage: quillmere [--data-dir DIR] [FILE] [--open INDEX] "
                          "[--tab values|portrait|composition|adjust|compare] [--size WxH] [--grab OUT.png] "
                          "[--lang LANGUAGE]");
}

std::variant<LaunchOptions, QString> LaunchOptions::parse(const QStringList& arguments)
{
    LaunchOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Advances the loop index past the value it returns, so the value is not read again as an
        // argument of its own. It is taken as it stands, even with a leading dash. At the end of
        // the list it gives nothing, and each caller turns that into its own error.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (argument == QLatin1String("--data-dir")) {
            const auto dir = value();
            if (!dir || dir->isEmpty())
                return QStringLiteral("--data-dir needs a folder");
            options.dataDir = dir;
        } else if (argument == QLatin1String("--open")) {
            const auto text = value();
            bool ok = false;
            // A missing value leaves ok false, just as text that is not a number does, so one test
            // covers both. Index 0 is valid.
            const int index = text ? text->toInt(&ok) : -1;
            if (!ok || index < 0)
                return QStringLiteral("--open needs a document index (0, 1, …)");
            options.openIndex = index;
        } else if (argument == QLatin1String("--tab")) {
            const auto text = value();
            // When an option is repeated, the later value replaces the earlier one.
            options.tab = text ? tabNamed(*text) : std::nullopt;
            if (!options.tab)
                return QStringLiteral("--tab must be one of values, portrait, composition, adjust, compare");
        } else if (argument == QLatin1String("--size")) {
            const auto text = value();
            options.size = text ? sizeFrom(*text) : std::nullopt;
            if (!options.size)
                return QStringLiteral("--size must be WIDTHxHEIGHT, for example 1280x800");
        } else if (argument == QLatin1String("--grab")) {
            const auto file = value();
            if (!file || file->isEmpty())
                return QStringLiteral("--grab needs a file to write");
            options.grab = file;
        } else if (argument == QLatin1String("--lang")) {
            const auto code = value();
            // Two or three lowercase letters, optionally followed by a region of two capitals:
            // "fr", "pt_BR" and "pt-BR" pass, "FR" and "french" don't.
            static const QRegularExpression languageCode(QStringLiteral("^[a-z]{2,3}([_-][A-Z]{2})?$"));
            if (!code || !languageCode.match(*code).hasMatch())
                return QStringLiteral("--lang needs a language code, for example fr or en");
            options.language = code;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // A lone "-" is too short for this branch and is taken as a file name below.
            return QStringLiteral("unknown option ") + argument + QStringLiteral("; ") + usage();
        } else if (options.file) {
            return QStringLiteral("only one picture can be opened at a time");
        } else {
            options.file = argument;
        }
    }
    // Checked after the loop because the file and --open may come in either order.
    if (options.file && options.openIndex)
        return QStringLiteral("give either a picture to open or --open INDEX, not both");
    return options;
}

} // namespace quillmere
