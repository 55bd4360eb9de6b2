// Saves a picture of the Production window with four ports, one in each state a unit goes
// through (waiting, programming, done, failed), each against a simulated controller:
// productionshot OUT.png [--dark]

#include "layout.h"
#include "productionwindow.h"
#include "ptysimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

using namespace gsm;

namespace {

// Gives an empty string while the window has fewer tiles than `tile + 1`. An empty string never
// starts with a state's name, so the waits below keep polling until the tiles exist.
QString stateOf(const ProductionWindow &window, int tile)
{
    const QList<PortTile *> tiles = window.tiles();
    return tile < tiles.size() ? tiles.at(tile)->accessibleDescription() : QString();
}

// Runs the events until `ready` or ten seconds.
bool waitFor(const std::function<bool()> &ready)
{
    // Lets the window's events run for at most 10 ms per pass, then sleeps 2 ms so the loop does
    // not spin. After the ten seconds it asks `ready` once more, so a state reached on the last
    // pass still counts.
    QElapsedTimer clock;
    clock.start();
    while (!ready() && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return ready();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: productionshot OUT.png [--dark]\n");
        return 2;
    }
    // A fresh configuration folder, removed again when `config` goes out of scope. It keeps
    // choices saved by earlier runs from changing which ports the window ticks, and it has to be
    // in place before the window is built.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    if (args.contains(QStringLiteral("--dark"))) {
        // The colour passed to the constructor fills in the palette's other roles, and the lines
        // below then set the roles the tiles and text use.
        QPalette p(QColor(53, 53, 53));
        p.setColor(QPalette::Window, QColor(53, 53, 53));
        p.setColor(QPalette::WindowText, QColor(220, 220, 220));
        p.setColor(QPalette::Base, QColor(35, 35, 35));
        p.setColor(QPalette::Text, QColor(220, 220, 220));
        p.setColor(QPalette::ButtonText, QColor(220, 220, 220));
        QApplication::setPalette(p);
    }

    // COM1 waits, COM2 is caught while programming, COM3 is done, COM4 fails at block 7.
    std::vector<std::unique_ptr<sim::PtySimulator>> sims;
    // Each simulator starts with no unit on it. The one for COM2 is paced so that its transfer can
    // be caught halfway, and the one for COM4 reports a bad block status at block 7.
    for (int i = 0; i < 4; ++i) {
        sim::Options o;
        o.startAbsent = true;
        o.blankUnits = true;
        o.paced = i == 1;
        if (i == 3)
            o.blockStatusAt = 7;
        sims.push_back(std::make_unique<sim::PtySimulator>(o, ImageBuffer()));
        std::string error;
        if (!sims.back()->open(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        sims.back()->start();
        // COM1 to COM4 are mapped to the four simulators' device paths (`i + 1`, since the names
        // count from 1). The window reads these variables when it lists its ports, so they are set
        // before it is built.
        qputenv(qPrintable(QStringLiteral("GSMPROG_COM%1").arg(i + 1)),
                QByteArray::fromStdString(sims.back()->path()));
    }

    ProductionWindow window([] {
        ImageBuffer image;
        layout::writeField(image.data(), layout::kStateFlags, 0);
        return image;
    });
    // The first member is the same 100 ms that the tests use as their polling period.
    window.setTiming({std::chrono::milliseconds(100), 3});
    auto *ports = window.findChild<QListWidget *>(QStringLiteral("productionPorts"));
    // Ticks every listed port whose name starts with COM. With the variables above, this chooses
    // the four simulated ports.
    for (int i = 0; i < ports->count(); ++i) {
        const QString name = ports->item(i)->data(Qt::UserRole).toString();
        if (name.startsWith(QStringLiteral("COM")))
            ports->item(i)->setCheckState(Qt::Checked);
    }
    window.resize(1000, 760);
    window.show();
    if (!window.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(window.problem()));
        return 1;
    }
    // Only COM3 and COM4 get a unit now. COM1 never gets one and stays waiting, and COM2's unit is
    // added only after the others have settled.
    sims[2]->setPresent(true);
    sims[3]->setPresent(true);
    const bool settled = waitFor([&] {
        return stateOf(window, 0).startsWith(QStringLiteral("Waiting")) &&
               stateOf(window, 2).startsWith(QStringLiteral("Done")) &&
               stateOf(window, 3).startsWith(QStringLiteral("Failed"));
    });
    sims[1]->setPresent(true);
    const bool caught = waitFor([&] {
        const QString s = stateOf(window, 1);
        // `section(' ', 1, 1)` takes the second word, for example "Programming 63 %" gives "63"
        // and so 63. Waiting for at least 30 puts the shot well into the transfer.
        return s.startsWith(QStringLiteral("Programming")) && s.section(' ', 1, 1).toInt() >= 30;
    });
    // Both waits always run, and the second one starts even when the first timed out. The result
    // is judged only after both.
    if (!settled || !caught) {
        std::fprintf(stderr, "the ports did not reach their states\n");
        return 1;
    }
    // The window is grabbed before Stop, while the tiles still show their four states. The
    // simulators are stopped only after the window has stopped running.
    const bool saved = window.grab().save(args.at(1));
    window.stop();
    waitFor([&] { return !window.isRunning(); });
    for (auto &s : sims)
        s->stop();
    return saved ? 0 : 1;
}
