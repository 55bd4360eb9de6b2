/*
 * Wraps another serial link so that each clear, write and read is passed on first and then logged
 * as one line, with the elapsed time, a direction mark and the bytes made printable by TraceText.
 * The clock starts in the constructor, so times count from when the trace opened. The first time
 * the inner link reports a failure, its error text is added once, on its own indented line, after
 * the call during which it was seen.
 */
#include "tracinglink.h"

#include <QIODevice>

namespace gsm {

QByteArray TraceText(const QByteArray &bytes)
{
    QByteArray text;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // CR, LF and the backslash itself are escaped so that an escape in the trace cannot be
        // mistaken for the same characters sent literally; any other non-printing byte becomes \x
        // and two upper-case digits, e.g. byte 7 gives \x07.
        if (c == '\r')
            text += "\\r";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\\')
            text += "\\\\";
        else if (u >= 0x20 && u < 0x7F)
            text += c;
        else
            text += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
    }
    return text;
}

TracingLink::TracingLink(SerialLink &inner, QIODevice &log) : m_inner(inner), m_log(log)
{
    m_clock.start();
    record("open", m_inner.portName().toLocal8Bit());
}

void TracingLink::record(const char *what, const QByteArray &bytes)
{
    const double ms = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
    QByteArray line = QByteArray::number(ms, 'f', 3).rightJustified(10) + " ms  " + what;
    // Only clear passes a null array, so its line ends at the word itself.
    if (!bytes.isNull())
        line += ' ' + bytes;
    m_log.write(line + '\n');
    // The error line is written only the first time failed() is seen true; m_failureRecorded is
    // never reset.
    if (m_inner.failed() && !m_failureRecorded) {
        m_failureRecorded = true;
        m_log.write(QByteArray(17, ' ') + "error " + m_inner.errorString().toLocal8Bit() + '\n');
    }
}

bool TracingLink::clear()
{
    const bool ok = m_inner.clear();
    record("clear", {});
    return ok;
}

bool TracingLink::write(const char *data, int n)
{
    // The inner call runs before the record, so the logged time is when the call returned and a
    // failure it caused is noticed in the same record.
    const bool ok = m_inner.write(data, n);
    const QByteArray bytes(data, n);
    record(">", TraceText(bytes) + "  (" + QByteArray::number(n) + ")");
    return ok;
}

int TracingLink::read(char *data, int n)
{
    const int got = m_inner.read(data, n);
    const QByteArray bytes(data, got);
    record("<", TraceText(bytes) + "  (" + QByteArray::number(got) + " of " +
                    QByteArray::number(n) + ")");
    return got;
}

} // namespace gsm
