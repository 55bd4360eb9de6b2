#include "guardedapplication.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "singleinstance.h"
#include "terminationsignals.h"

#include <QStyleFactory>

int main(int argc, char *argv[])
{
    gsm::GuardedApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Lives as long as the process: where the platform has no window list it holds the lock
    // that keeps a second instance off the port.
    gsm::InstanceCheck instance(gsm::kApplicationTitle);
    try {
        // Before any window of our own bears the title, so the search never finds itself.
        if (instance.otherInstanceRunning()) {
            QMessageBox box(QMessageBox::Warning, gsm::kApplicationTitle,
                            QStringLiteral("Application running"), QMessageBox::Ok);
            // The window system settles a dialog's owner when it is shown, so the other
            // instance's window is named as the owner after that.
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            instance.placeOverOtherWindow(&box);
            box.exec();
            return 0;
        }

        QApplication::setApplicationName(gsm::kApplicationTitle);

        gsm::MainWindow window;
        window.restoreSession();
        // From here on the system's request to end is a close like the user's: both files
        // are written.
        gsm::TerminationSignals terminationSignals;
        QObject::connect(&terminationSignals, &gsm::TerminationSignals::received, &window,
                         [&window] { window.closeOnSignal(); });
        window.show();
        QApplication::exec();
    } catch (...) {
        gsm::ShowErrorBox(nullptr, gsm::CurrentErrorMessage());
    }
    return 0;
}
