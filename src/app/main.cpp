#include "mainwindow.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Programmer of GSM controller ZARIN64"));

    gsm::TForm1 window;
    // Until start-up restores the last configuration, the window opens on the standard one.
    window.FileNew1Execute();
    window.show();
    return app.exec();
}
