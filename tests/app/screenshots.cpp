// Saves a picture of the main window for each navigation node, to look at the layout under
// the current platform, palette, scale and language: screenshots OUTDIR [--dark] [--language LL]

#include "mainwindow.h"
#include "members.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

QPalette darkPalette()
{
    QPalette p(QColor(53, 53, 53)); // derives the bevel shades from the button colour
    const QColor window(53, 53, 53), base(35, 35, 35), text(220, 220, 220);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: screenshots OUTDIR [--dark] [--language LL]\n");
        return 2;
    }
    const bool dark = args.contains(QStringLiteral("--dark"));
    if (dark)
        QApplication::setPalette(darkPalette());
    // The build tree's translations, as the program built beside it finds them.
    const qsizetype language = args.indexOf(QStringLiteral("--language"));
    if (language > 0 && (language + 1 >= args.size() ||
                         !gsm::InstallTranslations(QLocale(args.at(language + 1)),
                                                   QStringLiteral(GSMPROG_TRANSLATIONS)))) {
        std::fprintf(stderr, "screenshots: no translation for that language\n");
        return 2;
    }
    const QString outDir = QDir(args.at(1)).absolutePath();
    QDir().mkpath(outDir);
    // Whatever the window keeps of its own goes to a folder that is gone afterwards, not to
    // the folder the tool was started in (a checkout, as a rule).
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) {
        std::fprintf(stderr, "screenshots: no temporary folder: %s\n",
                     qPrintable(scratch.errorString()));
        return 1;
    }

    gsm::MainWindow window;
    window.useFilesFolder(scratch.path(), scratch.path());
    window.newConfiguration();
    window.show();
    QTimer::singleShot(300, &window, [&] {
        for (int node = 0; node < gsm::kNodeCount; ++node) {
            window.selectNode(node);
            QApplication::processEvents();
            const QString name = QStringLiteral("%1/node%2%3.png")
                                     .arg(outDir)
                                     .arg(node, 2, 10, QLatin1Char('0'))
                                     .arg(dark ? QStringLiteral("-dark") : QString());
            window.grab().save(name);
            std::printf("%s  %s\n", qPrintable(name), gsm::SectionInfoOf(node).name);
        }
        QApplication::quit();
    });
    return app.exec();
}
