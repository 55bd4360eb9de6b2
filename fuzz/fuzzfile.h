#pragma once

// The file readers take a name, not bytes: each input goes to a file of this process's own.

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

inline const QString &scratchPath()
{
    static const QString path = QDir::temp().filePath(
        QStringLiteral("gsmprog-fuzz-%1.bin").arg(QCoreApplication::applicationPid()));
    return path;
}

inline void writeScratch(const std::uint8_t *data, std::size_t size)
{
    QFile f(scratchPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
}

// A broken promise of the reader is a finding like any crash.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzz
