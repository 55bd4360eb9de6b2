// Program, Read and Compare from the window against the same transfer as the command line
// runs it, both against the paced simulated controller: time from the command to the outcome
// text, as medians over alternating runs, and how well the user-interface thread kept up
// while the worker ran. Prints figures only. Usage: bench_transfer [runs]

#include "mainwindow.h"
#include "ptysimulator.h"
#include "transfer.h"
#include "transferdialog.h"
#include "translate.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace gsm;

namespace {

// The command line's view of a transfer: the moment its outcome text arrives, the same
// moment the window's label is measured at.
class OutcomeClock : public TransferSink
{
public:
    OutcomeClock() { m_clock.start(); }
    void setStatus(const QString &, StatusColour colour) override
    {
        if (colour != StatusColour::Normal)
            m_outcomeMs = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
    }
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void setFirmwareText(const QString &) override {}

    QElapsedTimer m_clock;
    double m_outcomeMs = -1;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One window transfer as seen from the user-interface thread.
struct WindowRun
{
    double outcomeMs = -1;   // from the command to the outcome text on the label
    double shownMs = -1;     // from the command to the progress window's showing
    double longestGapMs = 0; // longest stretch without a tick of a 10 ms timer, until then
    int paints = 0;          // times the progress window was painted, until then
    int ticks = 0;
};

// Watches the progress window of one command: its paints, and the outcome text.
class WindowWatch : public QObject
{
public:
    explicit WindowWatch(WindowRun &run) : m_run(run)
    {
        qApp->installEventFilter(this);
        m_clock.start();
        m_tick.setInterval(10);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] {
            const double now = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
            m_run.longestGapMs = std::max(m_run.longestGapMs, now - m_lastTick);
            m_lastTick = now;
            ++m_run.ticks;
        });
        m_tick.start();
    }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *window = widget ? qobject_cast<TransferDialog *>(widget->window()) : nullptr;
        if (!window || m_run.outcomeMs >= 0)
            return false;
        if (event->type() == QEvent::Show && widget == window) {
            // From here on the worker runs: gaps before are the command's own work.
            m_run.longestGapMs = 0;
            m_lastTick = m_run.shownMs = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
            const QColor normal = window->statusColour();
            connect(window, &TransferDialog::statusShown, this,
                    [this, normal](const QString &, const QColor &colour) {
                        if (colour != normal && m_run.outcomeMs < 0) {
                            m_run.outcomeMs = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
                            m_tick.stop();
                        }
                    });
        } else if (event->type() == QEvent::Paint) {
            ++m_run.paints;
        }
        return false;
    }

private:
    WindowRun &m_run;
    QElapsedTimer m_clock;
    QTimer m_tick;
    double m_lastTick = 0;
};

struct Kind
{
    const char *name;
    TransferKind kind;
    const char *action;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    ImageBuffer image;
    BuildStandardConfiguration(image);
    sim::Options options;
    options.paced = true;
    sim::PtySimulator simulator(options, image);
    std::string error;
    if (!simulator.open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    simulator.start();

    MainWindow form;
    form.port().setPortName(QString::fromStdString(simulator.path()));
    form.setTransferClosingPause(0);
    form.show();

    const Kind kinds[] = {{"Program", TransferKind::Program, "Programm"},
                          {"Read", TransferKind::Read, "ReadConf"},
                          {"Compare", TransferKind::Compare, "CompareConf"}};
    std::printf("paced simulator, %d runs each, medians from the command to the outcome text\n",
                runs);
    std::printf("%-8s %13s %13s %7s %13s %15s %9s\n", "transfer", "command line", "window", "ratio",
                "window shown", "longest UI gap", "paints/s");
    for (const Kind &k : kinds) {
        std::vector<double> line, window, shown, gaps, paintRate;
        for (int i = 0; i < runs; ++i) {
            // The command line's way: the transfer on the calling thread.
            {
                SerialPort &port = form.port();
                if (!port.open()) {
                    std::fprintf(stderr, "%s\n", qPrintable(port.errorString()));
                    return 1;
                }
                ImageBuffer main = form.document().image();
                OutcomeClock sink;
                const bool ok = RunTransfer(k.kind, &port, main, sink).success;
                line.push_back(sink.m_outcomeMs);
                if (!ok) {
                    std::fprintf(stderr, "command line %s failed\n", k.name);
                    return 1;
                }
            }
            // The window's way, on the same open port.
            WindowRun run;
            {
                WindowWatch watch(run);
                QEventLoop done;
                QObject::connect(&form, &MainWindow::transferFinished, &done, &QEventLoop::quit);
                form.findChild<QAction *>(QString::fromLatin1(k.action))->trigger();
                done.exec();
            }
            if (run.outcomeMs < 0) {
                std::fprintf(stderr, "window %s showed no outcome\n", k.name);
                return 1;
            }
            window.push_back(run.outcomeMs);
            shown.push_back(run.shownMs);
            gaps.push_back(run.longestGapMs);
            paintRate.push_back(run.paints * 1000.0 / run.outcomeMs);
        }
        const double l = median(line), w = median(window);
        std::printf("%-8s %10.1f ms %10.1f ms %7.3f %10.1f ms %12.1f ms %9.1f\n", k.name, l, w,
                    w / l, median(shown), median(gaps), median(paintRate));
    }
    std::printf("window shown: the command's own work before the transfer (encoding, decoding, "
                "the window); longest UI gap and paints while the worker runs\n"
                "goal: window within 1.05 x the command line; the user-interface thread never "
                "waits on the line\n");
    form.port().close();
    simulator.stop();
    return 0;
}
