#pragma once

// What the link benchmarks share: the median of their runs and the time of a whole process.

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <vector>

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Seconds from the start of the program to its end, or a negative number when it did not end
// within a minute or ended with another exit code than 0.
inline double TimeProcess(const QString &program, const QStringList &arguments)
{
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}
