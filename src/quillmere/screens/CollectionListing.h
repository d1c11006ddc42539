#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillmere {

// What a one-line listing of the collection shows of a document.
struct ListedDocument
{
    QString imageFileName;
    QStringList effectIds; // the effects menu's rows that are on, in menu order

    bool operator==(const ListedDocument&) const = default;
};

// Reads the collection file for a listing without making the documents: one pass over the
// text that keeps only the picture file names and the switches of the effects menu's rows,
// so a collection of a thousand documents is listed in a fraction of the time its full
// load takes (most of which is building every value of every document).
//
// Returns nothing whenever it cannot vouch that the full load gives the same listing: the
// file missing or not JSON, not an array, a document without its picture name, or any
// listed switch absent, null, repeated or not true/false. The caller then loads the
// collection in full, which lists it or says why it cannot be read. Values a listing does
// not show are not checked here.
std::optional<QList<ListedDocument>> listCollectionFile(const QString& path);

} // namespace quillmere
