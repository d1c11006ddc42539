#pragma once

#include <QList>
#include <QString>

#include <optional>

class QSettings;

namespace quillmere::WhatsNew {

// Whether What's New shows this run: only after an update from another version (never on a
// first installation, never for a version in the skip list). Records `runningVersion` under
// "lastVersionUsed" either way; with no running version, "0.0.0" is compared and nothing
// is recorded.
bool checkWhatsNew(QSettings& settings, const std::optional<QString>& runningVersion);

// One feature row of the sheet, its texts in the user's language.
struct Row
{
    QString symbol;
    QString title;
    QString content;
};

QList<Row> rows();

} // namespace quillmere::WhatsNew
