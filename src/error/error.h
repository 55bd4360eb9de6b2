#pragma once

// The one way a failure travels: files, the protocol, the ports and the command line return a
// Result, which holds either what was asked for or an Error. An Error says why in words for
// the person who asked (already naming the file or the port) and what kind of failure it was,
// which the command line turns into its exit code.

#include <QString>

#include <optional>
#include <utility>

namespace gsm {

class Error
{
public:
    // The command line's exit codes: 1 when the operation failed, 2 when it was asked wrongly.
    enum class Kind { Failed = 1, Usage = 2 };

    explicit Error(QString reason, Kind kind = Kind::Failed)
        : m_reason(std::move(reason)), m_kind(kind)
    {
    }

    const QString &reason() const { return m_reason; }
    Kind kind() const { return m_kind; }
    int exitCode() const { return static_cast<int>(m_kind); }

    // The same failure with more said before it: "site.cnt: " + reason.
    Error prefixed(const QString &context) const
    {
        return Error(context + m_reason, m_kind).withDetail(m_detail);
    }

    // Where the reason is a fixed message ("It is impossible to open a file."), what lies
    // behind it, for a person who wants to know more ("No such file or directory").
    const QString &detail() const { return m_detail; }
    Error withDetail(QString detail) const
    {
        Error e = *this;
        e.m_detail = std::move(detail);
        return e;
    }

private:
    QString m_reason;
    Kind m_kind;
    QString m_detail;
};

// What an operation gives back: its value, or why there is none.
template <typename T = void> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    const T *operator->() const { return &*m_value; }
    // Only when !ok().
    const Error &error() const { return *m_error; }

private:
    std::optional<T> m_value;
    std::optional<Error> m_error;
};

// An operation that gives nothing back: done, or why not.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when !ok().
    const Error &error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

} // namespace gsm
