#pragma once

// SIGTERM and SIGHUP (logout, shutdown, a closed terminal) as a Qt signal on the thread that
// created the watcher, so that the program can end the way a close by the user ends. A second
// signal before the program is done ends it at once, with the system's default action.

#include <QObject>

class QSocketNotifier;

namespace gsm {

class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // Gives both signals back their default action.
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace gsm
