#pragma once

// The application object of the program. Qt carries no exception through its event loop, so
// every event is delivered under a guard here: an error raised by any handler is shown in the
// error box and the program goes on.

#include <QApplication>

#include <functional>

namespace gsm {

class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    // How a caught error reaches the user; the error box unless replaced.
    using Reporter = std::function<void(const QString &message)>;

    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }

private:
    Reporter m_reporter;
};

// The message of the exception being handled, for the error box. Only inside a catch block.
QString CurrentErrorMessage();

} // namespace gsm
