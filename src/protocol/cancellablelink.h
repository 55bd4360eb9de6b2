#pragma once

#include "seriallink.h"

#include <atomic>

namespace gsm {

// Passes every call on to another link until a stop is asked for; from then on every clear,
// write and read fails as a dead line would, so the exchange under way ends with its usual
// failure at its next request, and nothing more is sent. A call that already runs when the
// stop comes finishes normally: the stop takes effect between requests, never inside one.
class CancellableLink : public SerialLink
{
public:
    CancellableLink(SerialLink &inner, const std::atomic<bool> &stop) : m_inner(inner), m_stop(stop)
    {
    }

    bool recover() override { return m_inner.recover(); } // sends nothing
    bool clear() override { return !stopped() && m_inner.clear(); }
    bool write(const char *data, int n) override { return !stopped() && m_inner.write(data, n); }
    int read(char *data, int n) override { return stopped() ? 0 : m_inner.read(data, n); }
    QString portName() const override { return m_inner.portName(); }
    bool failed() const override { return m_stopped || m_inner.failed(); }
    QString errorString() const override
    {
        return m_stopped ? QStringLiteral("interrupted") : m_inner.errorString();
    }

    // True once a call was refused because of the stop.
    bool interrupted() const { return m_stopped; }

private:
    bool stopped()
    {
        if (m_stop.load())
            m_stopped = true;
        return m_stopped;
    }

    SerialLink &m_inner;
    const std::atomic<bool> &m_stop;
    bool m_stopped = false;
};

} // namespace gsm
