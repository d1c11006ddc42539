/*
 * Ends a batch's connections before running its callback, so several signals still cause one call.
 */
#include "models/OneShotWatch.h"

namespace quillmere {

void OneShotWatch::arm(std::function<void()> onFirstChange)
{
    disarm();
    m_onFirstChange = std::move(onFirstChange);
}

void OneShotWatch::disarm()
{
    for (const auto& connection : m_connections)
        QObject::disconnect(connection);
    m_connections.clear();
}

void OneShotWatch::fire()
{
    // Moved out first, so the callback can arm a new batch.
    auto callback = std::move(m_onFirstChange);
    m_onFirstChange = nullptr;
    disarm();
    if (callback)
        callback();
}

} // namespace quillmere
