#include "mainwindow.h"
#include "messagebox.h"
#include "processsignals.h"
#include "singleinstance.h"
#include "startoptions.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // Answered before the application object exists, which needs a display.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    const gsm::StartOptions early = gsm::ParseStartOptions(raw);
    if (early.errorIsFinal) {
        std::fprintf(stderr, "gsmprog: %s\nTry 'gsmprog --help'.\n", qPrintable(early.error));
        return 2;
    }
    if (early.help || early.version) {
        std::fputs(qPrintable(early.help ? gsm::StartHelpText() : gsm::VersionText()), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }

    QApplication app(argc, argv);
    // Ctrl-C in the terminal the window was started from must not leave the port exclusive.
    gsm::InstallSignalHandler();
    // Qt has taken its own options (-platform, -style...) out by now.
    const gsm::StartOptions options = gsm::ParseStartOptions(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "gsmprog: %s\nTry 'gsmprog --help'.\n", qPrintable(options.error));
        return 2;
    }
    // The desktop groups the windows under the launcher by these: the desktop entry's name
    // (Wayland's application id) and, on X11, WM_CLASS, whose class Qt takes from the
    // application's name and the entry names as StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.gsmprog.GSMProg"));
    QApplication::setApplicationName(QStringLiteral("gsmprog"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    gsm::InstallTranslations();
    // A FILE is meant relative to the folder this start was made in, which the running
    // instance does not share.
    gsm::InstanceRequest request;
    if (!options.file.isEmpty())
        request.file = QDir::current().absoluteFilePath(options.file);
    // Lives as long as the process: it holds the lock that keeps a second instance off the
    // port, and hears later starts.
    gsm::InstanceCheck instance;
    if (instance.otherInstanceRunning(request)) {
        // The running window has the file now, and comes to the front by itself.
        if (!request.file.isEmpty() && instance.handedOver())
            return 0;
        QMessageBox box(QMessageBox::Warning, gsm::kApplicationTitle,
                        QCoreApplication::translate("Start", "Application running"),
                        QMessageBox::Ok);
        gsm::FitCaption(box);
        // The window system settles a dialog's owner when it is shown, so the other
        // instance's window is named as the owner after that.
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        instance.placeOverOtherWindow(&box);
        box.exec();
        return 0;
    }

    gsm::MainWindow window;
    instance.setWindow(&window);
    // Later starts may ask before the window is shown; they are heard once it is.
    bool shown = false;
    QStringList handedEarly;
    QObject::connect(&instance, &gsm::InstanceCheck::requested, &window,
                     [&](const gsm::InstanceRequest &later) {
                         if (shown)
                             window.takeRequest(later.file);
                         else if (!later.file.isEmpty())
                             handedEarly << later.file;
                     });
    if (options.userFiles) {
        const gsm::Result<QString> folder = gsm::UserFilesFolder();
        if (!folder) {
            gsm::ShowErrorBox(nullptr,
                              QCoreApplication::translate(
                                  "Start", "The folder for the program's files cannot be made: %1.")
                                  .arg(folder.error().reason()));
            return 1;
        }
        window.useFilesFolder(*folder,
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    // From here on the system's request to end is a close like the user's: both files are
    // written, also while the start still shows a message. A second signal before the program
    // is done ends it at once.
    gsm::SignalWatch terminationSignals({SIGTERM, SIGHUP}, gsm::SignalWatch::Repeat::EndOnSecond);
    std::unique_ptr<QSocketNotifier> signalNotifier;
    // The start runs inside the event loop, messages and all: a close asked while one of them
    // is shown then ends the loop, where a quit asked before the loop ran would be lost and
    // leave a process without a window holding the port. Until the window is shown, only the
    // start ends the program: the port's message closing is not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, &window, [&] {
        // Heard only from here on, once the files are about to be read: a close before would
        // write the standard configuration over the one the start has yet to read.
        if (terminationSignals.valid()) {
            signalNotifier =
                std::make_unique<QSocketNotifier>(terminationSignals.fd(), QSocketNotifier::Read);
            QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, &window,
                             [&window, &terminationSignals] {
                                 if (!terminationSignals.take().empty())
                                     window.closeOnSignal();
                             });
        }
        window.restoreSession();
        if (window.closingOnSignal()) {
            QApplication::quit();
            return;
        }
        window.show();
        QApplication::setQuitOnLastWindowClosed(true);
        window.showStartProblems();
        if (window.closingOnSignal())
            return;
        shown = true;
        if (!request.file.isEmpty())
            window.openConfiguration(request.file);
        for (const QString &file : std::as_const(handedEarly))
            window.takeRequest(file);
    });
    QApplication::exec();
    return 0;
}
