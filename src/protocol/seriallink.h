#pragma once

#include <QString>

namespace gsm {

// What the controller protocol needs of a serial line, and nothing more. The real port and
// the wrapping links both implement it. A failure of the serial layer itself (an adapter pulled
// out, a read that errors) is reported through failed() so the exchange can end with its
// usual text instead of retrying a dead line.
class SerialLink
{
public:
    virtual ~SerialLink() = default;

    // Called at the start of every transfer, so that one failure of the line (a write that
    // timed out, an adapter pulled out and plugged in again) does not fail every transfer
    // after it: forgets the failure and makes the line usable again where it can. False when
    // there is no usable line; errorString() then says why when there is a reason to give.
    virtual bool recover() = 0;

    // Throws away everything received and not yet read, and everything not yet sent. A write
    // that was handed over before is always on the line first.
    virtual bool clear() = 0;

    // Sends n bytes as they stand, within 200 + 5n ms.
    virtual bool write(const char *data, int n) = 0;

    // Stores at most n bytes; returns as soon as n have arrived or after 200 + n ms.
    virtual int read(char *data, int n) = 0;

    // The name the user knows the port by, e.g. "COM2".
    virtual QString portName() const = 0;

    // True once the serial layer has reported an error; errorString() says which.
    virtual bool failed() const = 0;
    virtual QString errorString() const = 0;
};

// Read and write time-outs of the line, in milliseconds.
constexpr int ReadTimeoutMs(int n)
{
    return 200 + n;
}
constexpr int WriteTimeoutMs(int n)
{
    return 200 + 5 * n;
}

} // namespace gsm
