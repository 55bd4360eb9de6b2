/*
 * Delivers every event inside a try block; any exception is turned into text by
 * CurrentErrorMessage and passed to the reporter, and the event counts as not handled.
 */
#include "guardedapplication.h"

#include "messagebox.h"

#include <exception>
#include <new>

namespace gsm {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv), m_reporter([](const QString &message) {
          // Shown over whichever window is active at the moment of the error.
          ShowErrorBox(QApplication::activeWindow(), message);
      })
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QString message = CurrentErrorMessage();
        if (m_reporter)
            m_reporter(message);
        return false;
    }
}

QString CurrentErrorMessage()
{
    try {
        // Rethrows the exception in flight to sort it by type; bad_alloc comes first because it is
        // also a std::exception.
        throw;
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Out of memory.");
    } catch (const std::exception &e) {
        const QString what = QString::fromLocal8Bit(e.what());
        return what.isEmpty() ? QStringLiteral("An unexpected error occurred.") : what;
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

} // namespace gsm
