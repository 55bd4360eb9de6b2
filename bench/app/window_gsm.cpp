// The program's main window, ended at its first paint. Without an argument it is the window
// alone, as the tests build it; with "start" it is the program's own start: the guarded
// application, the check for a second instance, and start-up proper (settings, default.cnt
// and the port, all relative to the working directory), as gsmprog runs them.
#include "firstpaint.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "singleinstance.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

int showWindow(bool start)
{
    // Held while the window lives, as the program holds it.
    std::optional<gsm::InstanceCheck> instance;
    if (start) {
        instance.emplace(gsm::kApplicationTitle);
        if (instance->otherInstanceRunning()) {
            std::fprintf(stderr, "another instance runs\n");
            return 1;
        }
        QApplication::setApplicationName(gsm::kApplicationTitle);
    }
    gsm::MainWindow window;
    if (start)
        window.restoreSession();
    else
        window.newConfiguration();
    new gsmbench::FirstPaint(&window);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool start = argc > 1 && std::strcmp(argv[1], "start") == 0;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return showWindow(start);
}
