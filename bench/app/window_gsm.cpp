// The program's main window as gsmprog opens it, ended at its first paint.
#include "firstpaint.h"
#include "mainwindow.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    gsm::TForm1 window;
    window.FileNew1Execute();
    new gsmbench::FirstPaint(&window);
    window.show();
    return app.exec();
}
