#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillmere::cli {

// The collection file's bytes as they were when a command began, so a command that fails
// half-way can put them back exactly.
class CollectionSnapshot
{
public:
    explicit CollectionSnapshot(QString path);
    // Writes the original bytes back (or removes a file that did not exist before).
    bool restore() const;

private:
    QString m_path;
    std::optional<QByteArray> m_bytes;
};

} // namespace quillmere::cli
