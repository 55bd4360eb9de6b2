// Times whole transfers against the simulated controller and prints the figures:
//  - a Program with replies paced at 19200 baud, as a ratio to the line time of its traffic
//    (in-process, and as a whole gsmprog-cli process against a gsmprog-sim process);
//  - an unpaced Program, in milliseconds.

#include "benchtools.h"
#include "ptysimulator.h"
#include "serialport.h"
#include "transfer.h"
#include "translate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace gsm;

namespace {

// Requests and replies of a Program, wake-up text not counted: version 5 + 15, 17 blocks of
// 39 + 11, the last block 11 + 11, the image 9 + 521.
constexpr int kProgramCharacters = 1422;
// Each character is counted as 10 bit times at 19200 baud, so 1422 characters come to 14220 /
// 19200 ≈ 0.741 s, the yardstick for the paced ratios below.
constexpr double kLineSeconds = kProgramCharacters * 10.0 / 19200.0;

// Discards every status and progress report, so the timed span holds only the transfer's own work.
class NullSink : public TransferSink
{
public:
    void setStatus(const QString &, StatusColour) override {}
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void setFirmwareText(const QString &) override {}
};

// Seconds of one in-process Program, or a negative number when it failed.
double programOnce(bool paced)
{
    sim::Options options;
    options.paced = paced;
    // The simulator starts from an empty image; the Program then writes the standard configuration
    // built below into it.
    sim::PtySimulator simulator(options, ImageBuffer());
    std::string error;
    if (!simulator.open(error))
        return -1;
    simulator.start();
    SerialPort port(QString::fromStdString(simulator.path()));
    if (!port.open())
        return -1;
    ImageBuffer image;
    BuildStandardConfiguration(image);
    NullSink sink;
    // The clock starts only after the simulator and the port are ready, so their setup is left out
    // of the figure.
    QElapsedTimer clock;
    clock.start();
    const bool ok = RunTransfer(TransferKind::Program, &port, image, sink).success;
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    port.close();
    simulator.stop();
    // A failed transfer gives -1, which main finds through the smallest value of each list.
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    std::printf("Program traffic: %d characters, %.3f s at 19200 baud\n", kProgramCharacters,
                kLineSeconds);

    std::vector<double> paced, unpaced;
    // Each round runs one paced and three unpaced Programs, so the unpaced list holds three times
    // as many samples, and load on the machine falls on both kinds alike.
    for (int i = 0; i < runs; ++i) {
        paced.push_back(programOnce(true));
        unpaced.push_back(programOnce(false));
        unpaced.push_back(programOnce(false));
        unpaced.push_back(programOnce(false));
    }
    // Any failed run is negative, so the smallest element is negative exactly when some run
    // failed.
    if (*std::min_element(paced.begin(), paced.end()) < 0 ||
        *std::min_element(unpaced.begin(), unpaced.end()) < 0) {
        std::printf("a transfer failed\n");
        return 1;
    }
    // For example, a median of 0.760 s gives 0.760 / 0.741 ≈ 1.026 times the line time.
    const double p = Median(paced);
    std::printf("in-process Program, paced:   median %.3f s over %d runs, %.3f x line time "
                "(goal <= 1.05)\n",
                p, runs, p / kLineSeconds);
    std::printf("in-process Program, unpaced: median %.2f ms over %zu runs (goal < 50 ms)\n",
                Median(unpaced) * 1000, unpaced.size());

    // The tools are looked for under src, two folders above this benchmark's own; if either is
    // absent, only the in-process figures are printed and the exit code is still 0.
    const QString dir = QCoreApplication::applicationDirPath() + "/../../src/";
    const QString cli = dir + "cli/gsmprog-cli", simTool = dir + "sim/gsmprog-sim";
    if (!QFile::exists(cli) || !QFile::exists(simTool)) {
        std::printf("gsmprog-cli or gsmprog-sim not built: whole-process figures skipped\n");
        return 0;
    }
    QTemporaryDir temp;
    const QString file = temp.filePath("bench.cnt");
    if (TimeProcess(cli, {"new", file}) < 0)
        return 1;
    // The median time of a --version call stands for process start alone: with w = 0.80 s and s =
    // 0.02 s, the paced line prints (0.80 − 0.02) / 0.741 ≈ 1.053.
    std::vector<double> start;
    for (int i = 0; i < runs; ++i)
        start.push_back(TimeProcess(cli, {"--version"}));
    const double s = Median(start);
    for (const bool pace : {true, false}) {
        QProcess simulator;
        simulator.start(simTool, pace ? QStringList{"--paced", "--quiet"} : QStringList{"--quiet"});
        if (!simulator.waitForReadyRead(5000))
            return 1;
        // The simulator's first output line is the path of its pseudo terminal, which is handed to
        // gsmprog-cli as the port.
        const QString pty = QString::fromLocal8Bit(simulator.readLine()).trimmed();
        std::vector<double> whole;
        for (int i = 0; i < runs; ++i)
            whole.push_back(TimeProcess(cli, {"program", file, "--port", pty}));
        // Each pacing gets its own simulator process, which is ended before the next one starts.
        simulator.terminate();
        simulator.waitForFinished(5000);
        if (*std::min_element(whole.begin(), whole.end()) < 0)
            return 1;
        const double w = Median(whole);
        if (pace)
            std::printf("gsmprog-cli program, paced:   median %.3f s, %.3f x line time; process "
                        "start %.1f ms, so %.3f x without it\n",
                        w, w / kLineSeconds, s * 1000, (w - s) / kLineSeconds);
        else
            std::printf("gsmprog-cli program, unpaced: median %.1f ms, process start included\n",
                        w * 1000);
    }
    return 0;
}
