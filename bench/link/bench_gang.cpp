// Times gsmprog-cli program on 1, 4 and 8 paced gsmprog-sim processes at once (19200 baud line
// time, with a record as a batch keeps one) and prints each wall time as a ratio to one port.
// The runs of the three sizes alternate, so that a busy machine weighs on all of them alike.
//   bench_gang [RUNS]

#include "benchtools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSizes[] = {1, 4, 8};
constexpr int kMaxPorts = 8;
constexpr double kGoal = 1.15; // for 8 ports

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("site.cnt"));
    if (QProcess::execute(QStringLiteral(GSMPROG_CLI), {QStringLiteral("new"), file}) != 0)
        return 1;

    std::vector<std::unique_ptr<QProcess>> simulators;
    QStringList ports;
    for (int i = 0; i < kMaxPorts; ++i) {
        auto simulator = std::make_unique<QProcess>();
        simulator->start(QStringLiteral(GSMPROG_SIM),
                         {QStringLiteral("--paced"), QStringLiteral("--quiet")});
        if (!simulator->waitForReadyRead(10000)) {
            std::printf("gsmprog-sim did not start\n");
            return 1;
        }
        ports << QString::fromLocal8Bit(simulator->readLine()).trimmed();
        simulators.push_back(std::move(simulator));
    }

    std::vector<double> seconds[std::size(kSizes)];
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < std::size(kSizes); ++k) {
            QStringList arguments{QStringLiteral("program"), file, QStringLiteral("--record"),
                                  temp.filePath(QStringLiteral("record.csv"))};
            for (int p = 0; p < kSizes[k]; ++p)
                arguments << QStringLiteral("--port") << ports.at(p);
            const double s = TimeProcess(QStringLiteral(GSMPROG_CLI), arguments);
            if (s < 0) {
                std::printf("a Program on %d ports failed\n", kSizes[k]);
                return 1;
            }
            seconds[k].push_back(s);
        }
    }
    for (auto &simulator : simulators) {
        simulator->terminate();
        simulator->waitForFinished(5000);
    }

    std::printf("gsmprog-cli program --record on paced gsmprog-sim processes, %d runs each, "
                "whole process\n",
                runs);
    const double one = Median(seconds[0]);
    for (std::size_t k = 0; k < std::size(kSizes); ++k) {
        const double m = Median(seconds[k]);
        std::printf("  %d port%s at once: median %.3f s, %.3f x one port\n", kSizes[k],
                    kSizes[k] == 1 ? " " : "s", m, m / one);
    }
    std::printf("  goal for %d ports: at most %.2f x one port\n", kMaxPorts, kGoal);
    return 0;
}
