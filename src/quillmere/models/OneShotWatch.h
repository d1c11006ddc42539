#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>

namespace quillmere {

// Watches a set of change signals and calls back once, on the first that fires; then it
// disarms until armed again. Used for "drop the cached pictures when any setting that
// affects them changes".
class OneShotWatch
{
public:
    OneShotWatch() = default;
    OneShotWatch(const OneShotWatch&) = delete;
    OneShotWatch& operator=(const OneShotWatch&) = delete;
    ~OneShotWatch() { disarm(); }

    // Starts a new batch: `onFirstChange` runs on the first signal added after this call.
    void arm(std::function<void()> onFirstChange);

    template <class Sender, class Signal>
    void watch(const Sender* sender, Signal signal)
    {
        if (sender)
            m_connections.push_back(QObject::connect(sender, signal, [this] { fire(); }));
    }

    void disarm();
    bool isArmed() const { return !m_connections.isEmpty(); }

private:
    void fire();

    QList<QMetaObject::Connection> m_connections;
    std::function<void()> m_onFirstChange;
};

} // namespace quillmere
