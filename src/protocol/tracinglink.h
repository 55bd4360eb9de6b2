#pragma once

#include "seriallink.h"

#include <QElapsedTimer>

class QIODevice;

namespace gsm {

// Passes every call on to another link and records it, with the time since the first call,
// for support: what was sent, what came back, and every clearing and failure of the line.
class TracingLink : public SerialLink
{
public:
    TracingLink(SerialLink &inner, QIODevice &log);

    bool recover() override { return m_inner.recover(); }
    bool clear() override;
    bool write(const char *data, int n) override;
    int read(char *data, int n) override;
    QString portName() const override { return m_inner.portName(); }
    bool failed() const override { return m_inner.failed(); }
    QString errorString() const override { return m_inner.errorString(); }

private:
    void record(const char *what, const QByteArray &bytes);

    SerialLink &m_inner;
    QIODevice &m_log;
    QElapsedTimer m_clock;
    bool m_failureRecorded = false;
};

// One line of the trace: "  12.345 ms  > 20E0\r  (5)" with non-printing bytes as \xNN.
QByteArray TraceText(const QByteArray &bytes);

} // namespace gsm
