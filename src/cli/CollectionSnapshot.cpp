#include "CollectionSnapshot.h"

#include <QFile>
#include <QSaveFile>

namespace quillmere::cli {

CollectionSnapshot::CollectionSnapshot(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
}

bool CollectionSnapshot::restore() const
{
    if (!m_bytes)
        return !QFile::exists(m_path) || QFile::remove(m_path);
    QSaveFile file(m_path);
    // Unbuffered, so a failed write is seen before commit() renames the file into place.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(*m_bytes) == m_bytes->size()
           && file.commit();
}

} // namespace quillmere::cli
