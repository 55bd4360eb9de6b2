// A bare Qt Widgets window of the same size and style, ended at its first paint. With the
// argument "text" it shows one line of text, which adds what any window with text pays once:
// the font database and the first font.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(574, 529);
    if (QApplication::arguments().contains(QStringLiteral("text")))
        new QLabel(QStringLiteral("Programmer of GSM controller ZARIN64"), &window);
    new gsmbench::FirstPaint(&window);
    window.show();
    return app.exec();
}
