/*
 * Grows one key string step by step and compares it with the entry kept at the same position from
 * the last render.
 */
#include "imaging/StageMemo.h"

namespace quillmere {

void StageMemo::begin(std::string source)
{
    m_key = std::move(source);
    m_position = 0;
}

bool StageMemo::reuse(std::string_view settings)
{
    m_key += '|';
    m_key += settings;
    if (m_position < m_entries.size() && m_entries[m_position].key == m_key)
        return true;
    // A mismatch at position 1 of three entries keeps only the first.
    m_entries.resize(m_position);
    return false;
}

void StageMemo::forget()
{
    m_entries.clear();
    m_position = 0;
}

} // namespace quillmere
