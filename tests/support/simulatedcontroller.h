#pragma once

#include "ptysimulator.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>

// Puts a simulated controller on a pseudo-terminal behind the port name COM2, as a user puts a
// USB adapter there, and starts it answering. False, with a warning, when no pseudo-terminal
// could be had.
inline bool StartSimulatorAsCom2(gsm::sim::PtySimulator &simulator)
{
    std::string error;
    const bool opened = simulator.open(error);
    if (!opened)
        qWarning("%s", error.c_str());
    qputenv("GSMPROG_COM2", QByteArray::fromStdString(simulator.path()));
    simulator.start();
    return opened;
}

// A simulated controller on a pseudo-terminal of its own, answering from its own thread while
// it lives; the programmer opens path().
struct SimulatedController
{
    explicit SimulatedController(const gsm::sim::Options &o,
                                 const gsm::ImageBuffer &image = gsm::ImageBuffer())
        : simulator(o, image)
    {
        std::string error;
        running = simulator.open(error);
        simulator.start();
    }
    ~SimulatedController() { simulator.stop(); }
    QString path() const { return QString::fromStdString(simulator.path()); }
    // How many requests beginning with the command ("20E0", "11", "01") arrived so far.
    int requests(const char *command) const
    {
        return int(
            QByteArray::fromStdString(simulator.received()).count(QByteArray("\r") + command));
    }

    gsm::sim::PtySimulator simulator;
    bool running = false;
};
