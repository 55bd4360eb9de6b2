#include "jsonkeys.h"

#include <QSet>

namespace gsm::cli {

namespace {

// Walks JSON text that is known to be sound: only strings, nesting and separators matter.
class Scanner
{
public:
    explicit Scanner(const QByteArray &text) : m_text(text)
    {
        if (m_text.startsWith("\xEF\xBB\xBF")) // a byte order mark, which Qt's reader allows
            m_at = 3;
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text.at(m_at); }
    void next() { ++m_at; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            next();
    }

    // At the opening quote; leaves after the closing one.
    QString string()
    {
        QString value;
        qsizetype run = ++m_at; // start of a run of bytes without escapes
        while (!atEnd() && peek() != '"') {
            if (peek() != '\\') {
                next();
                continue;
            }
            value += QString::fromUtf8(m_text.constData() + run, m_at - run);
            next();
            value += escaped();
            run = m_at;
        }
        value += QString::fromUtf8(m_text.constData() + run, m_at - run);
        next();
        return value;
    }

    // Any value: a string, an object or array with all it holds, or a literal.
    void skipValue()
    {
        int depth = 0;
        do {
            skipSpace();
            const char c = peek();
            if (c == '"') {
                string();
            } else if (c == '{' || c == '[') {
                ++depth;
                next();
            } else if (c == '}' || c == ']') {
                --depth;
                next();
            } else {
                while (!atEnd() && !QByteArrayView(",:]} \t\n\r").contains(peek()))
                    next();
                if (depth > 0 && !atEnd() && (peek() == ',' || peek() == ':'))
                    next();
            }
        } while (depth > 0 && !atEnd());
    }

private:
    // After the backslash; leaves after the escape.
    QString escaped()
    {
        const char c = peek();
        next();
        switch (c) {
        case 'b':
            return QStringLiteral("\b");
        case 'f':
            return QStringLiteral("\f");
        case 'n':
            return QStringLiteral("\n");
        case 'r':
            return QStringLiteral("\r");
        case 't':
            return QStringLiteral("\t");
        case 'u': {
            bool ok = false;
            const ushort unit = m_text.mid(m_at, 4).toUShort(&ok, 16);
            m_at += 4;
            return ok ? QString(QChar(unit)) : QString();
        }
        default: // '"', '\\', '/'
            return QString(QLatin1Char(c));
        }
    }

    const QByteArray &m_text;
    qsizetype m_at = 0;
};

} // namespace

QStringList ObjectKeys(const QByteArray &json)
{
    QStringList keys;
    Scanner s(json);
    s.skipSpace();
    if (s.peek() != '{')
        return keys;
    s.next();
    for (;;) {
        s.skipSpace();
        if (s.peek() != '"')
            return keys; // '}' of an empty object, or the end
        keys << s.string();
        s.skipSpace();
        if (s.peek() != ':')
            return keys;
        s.next();
        s.skipValue();
        s.skipSpace();
        if (s.peek() != ',')
            return keys;
        s.next();
    }
}

QStringList RepeatedKeys(const QByteArray &json)
{
    QSet<QString> seen;
    QStringList repeated;
    for (const QString &key : ObjectKeys(json)) {
        if (!seen.contains(key))
            seen.insert(key);
        else if (!repeated.contains(key))
            repeated << key;
    }
    return repeated;
}

} // namespace gsm::cli
