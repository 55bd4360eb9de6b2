// Build tool: renders the icons, drawn as SVG, into PNG files at the sizes the window uses,
// so that the program itself needs no SVG support at start.
// Usage: svgtopng INPUT.svg OUTPUT.png SIZE (a square) or WIDTHxHEIGHT

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svgtopng INPUT.svg OUTPUT.png SIZE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // text in an icon needs the font database
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const QStringList dims = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
    const int width = dims.value(0).toInt();
    const int height = dims.size() > 1 ? dims.value(1).toInt() : width;
    if (!renderer.isValid() || width <= 0 || height <= 0 || dims.size() > 2) {
        std::fprintf(stderr, "svgtopng: cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
