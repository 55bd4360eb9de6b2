#pragma once

// A simulated controller on a pseudo-terminal behind the name COM2, and a main window whose
// port is open on it: the window's transfers run end to end against it.

#include "mainwindow.h"
#include "ptysimulator.h"
#include "simulatedcontroller.h"
#include "windowactions.h"

#include <QAction>
#include <QSignalSpy>

struct WindowRig
{
    explicit WindowRig(const gsm::sim::Options &options,
                       const gsm::ImageBuffer &controller = gsm::ImageBuffer(),
                       bool openPort = true)
        : simulator(options, controller)
    {
        opened = StartSimulatorAsCom2(simulator);
        form.buildAllAreas();
        // The progress window's pause is for people; a test that checks it sets it back.
        form.setTransferClosingPause(0);
        form.port().setPortName(QStringLiteral("COM2"));
        if (openPort)
            opened = opened && form.port().open();
    }
    ~WindowRig()
    {
        form.port().close();
        simulator.stop();
        qunsetenv("GSMPROG_COM2");
    }

    // Runs the command as the menu or the toolbar would; a transfer is waited for until its
    // progress window has closed (generously: the machine may be slow).
    void run(const char *action)
    {
        QSignalSpy done(&form, &gsm::MainWindow::transferFinished);
        gsm::test::ActionOf(form, action)->trigger();
        if (form.transferRunning())
            QVERIFY(done.wait(60000));
    }

    gsm::sim::PtySimulator simulator;
    gsm::MainWindow form;
    bool opened = false;
};

inline gsm::sim::Options SimulatorWithFlags(std::uint8_t stateFlags)
{
    gsm::sim::Options o;
    o.stateFlags = stateFlags;
    return o;
}
