/*
 * Decides whether to announce an update by comparing the stored version with the running one, and
 * builds the announcement's rows from a fixed table of symbols and text keys.
 */
#include "screens/WhatsNew.h"

#include "models/Resources.h"

#include <QSettings>
#include <QStringList>

namespace quillmere::WhatsNew {

namespace {

constexpr const char* lastVersionKey = "lastVersionUsed";

// Versions whose changes are too small to announce.
const QStringList& skipList()
{
    // Matched as whole strings: "1.4" would not be skipped by "1.4.0".
    static const QStringList versions{QStringLiteral("1.3"), QStringLiteral("1.4.0"), QStringLiteral("1.6.0")};
    return versions;
}

} // namespace

bool checkWhatsNew(QSettings& settings, const std::optional<QString>& runningVersion)
{
    const QVariant stored = settings.value(QLatin1String(lastVersionKey));
    // A missing value, or one that isn't a string, counts as a first installation.
    const bool hasLast = stored.isValid() && stored.typeId() == QMetaType::QString;
    const QString current = runningVersion.value_or(QStringLiteral("0.0.0"));
    // Any difference counts, so going back to an older version shows it too.
    const bool shows = hasLast && stored.toString() != current && !skipList().contains(current);
    // Written after the old value was read, so the next run with the same version shows nothing.
    if (runningVersion)
        settings.setValue(QLatin1String(lastVersionKey), *runningVersion);
    return shows;
}

QList<Row> rows()
{
    const char* const table[][2] = {
        {"questionmark.circle", "whats_new_1"},
        {"square.and.arrow.up", "whats_new_2"},
        {"hammer", "whats_new_3"},
    };
    QList<Row> result;
    for (const auto& [symbol, key] : table) {
        const QString prefix = QString::fromLatin1(key);
        // Each key yields two lookups, such as "whats_new_1_title" and "whats_new_1_message".
        result.push_back({QString::fromLatin1(symbol), Resources::localizedString(prefix + QStringLiteral("_title")),
                          Resources::localizedString(prefix + QStringLiteral("_message"))});
    }
    return result;
}

} // namespace quillmere::WhatsNew
