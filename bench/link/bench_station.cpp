// The production station on 8 paced gsmprog-sim processes whose units come and go: the time
// from a unit's first answer to its result, as a ratio to one gsmprog-cli program of one unit
// (whole process), and how many requests an idle port sends each second.
//   bench_station [SECONDS] [RUNS]

#include "benchtools.h"
#include "configfile.h"
#include "station.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPorts = 8;
constexpr double kGoal = 1.10;
constexpr double kIdleGoal = 2.0;
// Long enough to program a paced unit, and to count it removed after three looks.
const QString kCycle = QStringLiteral("2500,2500");
constexpr int kIdleSeconds = 6;

struct Simulators
{
    Simulators(const QTemporaryDir &temp, const QStringList &options)
    {
        for (int i = 0; i < kPorts; ++i) {
            auto simulator = std::make_unique<QProcess>();
            const QString log = temp.filePath(QStringLiteral("sim%1.log").arg(i));
            QFile::remove(log);
            simulator->start(QStringLiteral(GSMPROG_SIM),
                             QStringList{QStringLiteral("--paced"), QStringLiteral("--log"), log} +
                                 options);
            if (!simulator->waitForReadyRead(10000))
                return;
            ports << QString::fromLocal8Bit(simulator->readLine()).trimmed();
            logs << log;
            processes.push_back(std::move(simulator));
        }
    }
    ~Simulators()
    {
        for (auto &p : processes) {
            p->terminate();
            p->waitForFinished(5000);
        }
    }
    bool ok() const { return ports.size() == kPorts; }

    std::vector<std::unique_ptr<QProcess>> processes;
    QStringList ports;
    QStringList logs;
};

// Runs the station on the simulators for `seconds`; the units it finished.
QList<gsm::station::FinishedUnit> runStation(const QStringList &ports, const QString &file,
                                             int seconds)
{
    gsm::ImageBuffer image;
    if (!gsm::ReadConfigFile(file, image))
        return {};
    gsm::station::Station station(ports, image);
    QList<gsm::station::FinishedUnit> units;
    QObject::connect(&station, &gsm::station::Station::unitFinished,
                     [&](const gsm::station::FinishedUnit &u) { units << u; });
    QEventLoop loop;
    QObject::connect(&station, &gsm::station::Station::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(seconds * 1000, &station, &gsm::station::Station::stop);
    station.start();
    loop.exec();
    return units;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(10, atoi(argv[1])) : 40;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;

    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("site.cnt"));
    if (QProcess::execute(QStringLiteral(GSMPROG_CLI), {QStringLiteral("new"), file}) != 0)
        return 1;

    // One unit by the command, as a whole process.
    std::vector<double> single;
    {
        const Simulators one(temp, {});
        if (!one.ok())
            return 1;
        for (int run = 0; run < runs; ++run) {
            const double s = TimeProcess(
                QStringLiteral(GSMPROG_CLI),
                {QStringLiteral("program"), file, QStringLiteral("--port"), one.ports.first()});
            if (s < 0) {
                std::printf("gsmprog-cli program failed\n");
                return 1;
            }
            single.push_back(s);
        }
    }

    // Units coming and going on every port.
    std::vector<double> perUnit;
    int failed = 0;
    {
        const Simulators cycling(
            temp, {QStringLiteral("--unit-cycle"), kCycle, QStringLiteral("--blank-units")});
        if (!cycling.ok())
            return 1;
        for (const auto &u : runStation(cycling.ports, file, seconds)) {
            if (u.interrupted)
                continue;
            if (!u.outcome.success) {
                ++failed;
                continue;
            }
            perUnit.push_back(double(u.started.msecsTo(u.ended)) / 1000);
        }
    }

    // Idle ports: nothing connected.
    std::vector<double> idleRate;
    {
        const Simulators idle(temp, {QStringLiteral("--absent")});
        if (!idle.ok())
            return 1;
        runStation(idle.ports, file, kIdleSeconds);
        // From the first request to the last, by the simulator's own clock.
        for (const QString &log : idle.logs) {
            QFile f(log);
            if (!f.open(QIODevice::ReadOnly))
                return 1;
            std::vector<double> times;
            for (const QByteArray &line : f.readAll().split('\n'))
                if (line.contains("< 20E0"))
                    times.push_back(line.trimmed().split(' ').first().toDouble() / 1000);
            if (times.size() >= 2)
                idleRate.push_back(double(times.size() - 1) / (times.back() - times.front()));
        }
    }

    if (perUnit.empty() || idleRate.empty()) {
        std::printf("no unit was programmed\n");
        return 1;
    }
    const double one = Median(single);
    const double unit = Median(perUnit);
    std::printf("gsmprog-cli program of one unit on a paced gsmprog-sim, %d runs: median %.3f s\n",
                runs, one);
    std::printf("station on %d paced gsmprog-sim (--unit-cycle %s) for %d s: %zu units "
                "programmed, %d failed\n",
                kPorts, qPrintable(kCycle), seconds, perUnit.size(), failed);
    std::printf("  first answer to result: median %.3f s, %.3f x one program (goal at most "
                "%.2f)\n",
                unit, unit / one, kGoal);
    std::printf("  idle port: median %.3f requests/s (goal at most %.1f)\n", Median(idleRate),
                kIdleGoal);
    return 0;
}
