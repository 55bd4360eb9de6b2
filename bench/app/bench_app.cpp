// Start-up of the main window against a bare Qt Widgets window: time from process start to
// the first paint and peak resident memory, as medians over alternating runs. Prints
// figures only. Usage: bench_app [runs]   (offscreen unless a display is set)
//
// "gsmprog" is the window as the tests build it; "gsmprog start" is the program's own start
// (instance check, settings, default.cnt, opening the port), whose port is a pseudo terminal
// here. Every run works in a scratch folder, where the window's closing writes its files, so
// that from the second run on the start reads what the last one left, as a user's does.

#include "firstpaint.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run
{
    double ms = 0;
    long long kb = 0;
};

struct Variant
{
    const char *name;
    const char *program;
    const char *argument;
};

// A pseudo terminal for the program's port, open on our side for the whole benchmark.
class Pty
{
public:
    Pty()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            if (const char *name = ::ptsname(m_master))
                m_device = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;
    QString device() const { return m_device; }

private:
    int m_master = -1;
    QString m_device;
};

bool runOnce(const Variant &v, const QProcessEnvironment &env, const QString &folder, Run &out)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    QStringList args;
    if (*v.argument)
        args << QString::fromLatin1(v.argument);
    const long long start = gsmbench::monotonicNs();
    p.start(QString::fromLocal8Bit(v.program), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    const QByteArray text = p.readAllStandardOutput();
    long long paint = 0;
    long long kb = 0;
    if (std::sscanf(text.constData(), "paint_ns=%lld hwm_kb=%lld", &paint, &kb) != 2)
        return false;
    out.ms = static_cast<double>(paint - start) / 1e6;
    out.kb = kb;
    return true;
}

template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) &&
        !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The program starts on COM2 when it finds no settings; here COM2 is the pseudo terminal.
    const Pty pty;
    if (pty.device().isEmpty()) {
        std::fprintf(stderr, "no pseudo terminal for the port\n");
        return 1;
    }
    env.insert(QStringLiteral("GSMPROG_COM2"), pty.device());
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        return 1;
    }

    const Variant variants[] = {
        {"gsmprog", GSM_WINDOW, ""},
        {"bare", BARE_WINDOW, ""},
        {"bare + text", BARE_WINDOW, "text"},
        {"gsmprog start", GSM_WINDOW, "start"},
    };
    constexpr int kVariants = 4;
    std::vector<double> ms[kVariants];
    std::vector<long long> kb[kVariants];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < kVariants; ++k) {
            Run r;
            if (!runOnce(variants[k], env, folder.path(), r)) {
                std::fprintf(stderr, "run of %s failed\n", variants[k].name);
                return 1;
            }
            ms[k].push_back(r.ms);
            kb[k].push_back(r.kb);
        }
    }
    std::printf("platform %s, %d runs each, medians from process start to first paint\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"))),
                runs);
    std::printf("%-14s %11s %12s %16s\n", "window", "first paint", "peak memory", "gsmprog ratio");
    const double t0 = median(ms[0]);
    const double m0 = static_cast<double>(median(kb[0]));
    for (int k = 0; k < kVariants; ++k) {
        const double t = median(ms[k]);
        const long long m = median(kb[k]);
        std::printf("%-14s %8.1f ms %9lld kB", variants[k].name, t, m);
        if (k == 1 || k == 2)
            std::printf("   %.2f x, %.2f x", t0 / t, m0 / static_cast<double>(m));
        std::printf("\n");
    }
    // The program's own start against the bare window, on the same terms.
    std::printf("gsmprog start against bare: %.2f x, %.2f x\n", median(ms[3]) / median(ms[1]),
                static_cast<double>(median(kb[3])) / static_cast<double>(median(kb[1])));
    std::printf("goal against the bare window: at most 1.2 x the time, 1.3 x the memory\n");
    return 0;
}
