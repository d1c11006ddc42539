#pragma once

#include "imaging/ImageFilterService.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// The results of the steps of the last render, so the next render of the same picture runs
// only the steps whose input or settings changed: a value-limit drag repaints the value
// steps and nothing before them. Each step is named by a key that adds its own settings to
// the key of the step before it, so a key names the step's whole history; once one step
// differs from last time, every later one does too, and the kept results from there on are
// let go before the step runs (their buffers can then be reused for it).
//
// Pictures are never written once made, so sharing a kept result is safe. One memo serves
// one thread at a time.
class StageMemo
{
public:
    // Starts a render of the source picture that `source` names (its identity, not its path
    // alone: a picture read again is a new source).
    void begin(std::string source);

    // The step's result: the one kept from last time when its key matches, else `make()`'s,
    // kept for next time.
    template <class Make>
    Picture step(std::string_view settings, Make&& make)
    {
        if (reuse(settings))
            return m_entries[m_position++].picture;
        Picture made = make();
        m_entries.push_back({m_key, made});
        ++m_position;
        return made;
    }

    // Lets every kept result go (the picture or the memory is wanted elsewhere).
    void forget();

    // How many full-size results are kept now.
    std::size_t keptCount() const { return m_entries.size(); }

private:
    // Extends the key; true when the kept entry at the current position has it, else drops
    // that entry and all after it.
    bool reuse(std::string_view settings);

    struct Entry
    {
        std::string key;
        Picture picture;
    };

    std::vector<Entry> m_entries;
    std::string m_key;
    std::size_t m_position = 0;
};

} // namespace quillmere
