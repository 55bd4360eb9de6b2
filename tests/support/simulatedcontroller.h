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

// A simulated controller answering on its pseudo-terminal for as long as it lives.
struct RunningController
{
    explicit RunningController(const gsm::sim::Options &o = {},
                               const gsm::ImageBuffer &image = gsm::ImageBuffer())
        : simulator(o, image)
    {
        std::string error;
        running = simulator.open(error);
        simulator.start();
    }
    ~RunningController() { simulator.stop(); }
    QString path() const { return QString::fromStdString(simulator.path()); }

    gsm::sim::PtySimulator simulator;
    bool running = false;
};
