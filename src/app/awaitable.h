#pragma once

#include <condition_variable>
#include <mutex>

namespace gsm {

// A value that one thread sets and another waits for without spinning: the transfer worker
// waits for its progress window to be published and for the closing pause to pass, both set
// on the user-interface thread.
template <typename T> class Awaitable
{
public:
    explicit Awaitable(T value = T()) : m_value(value) {}
    Awaitable(const Awaitable &) = delete;
    Awaitable &operator=(const Awaitable &) = delete;

    void set(T value)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_value = value;
        }
        m_changed.notify_all();
    }
    T get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_value;
    }
    // Returns the first value that satisfies `ready`.
    template <typename Ready> T waitUntil(Ready ready) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return ready(m_value); });
        return m_value;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    T m_value;
};

} // namespace gsm
