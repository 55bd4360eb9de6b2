#include "messagebox.h"

#include <QScreen>

#include <algorithm>

namespace gsm {

namespace {

// A message box wraps its text at blanks only, and a word wider than the box (a long path) would
// be cut at its edge. Such a word is given places to break, after each separator of a path and
// wherever a part runs long, as zero-width spaces, which show nothing: the text reads as
// before, whole.
QString breakableText(const QString &text, const QFontMetrics &fm, int widest)
{
    constexpr QChar kBreak(0x200B);
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(start, end - start);
        if (fm.horizontalAdvance(word) <= widest) {
            out += word;
        } else {
            int run = 0;
            for (const QChar c : word) {
                out += c;
                run += fm.horizontalAdvance(c);
                const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
                if ((separator || run > widest / 2) && !c.isHighSurrogate()) {
                    out += kBreak;
                    run = 0;
                }
            }
        }
        while (end < text.size() && text.at(end).isSpace())
            out += text.at(end++);
        start = end;
    }
    return out;
}

} // namespace

QMessageBox::StandardButton ShowMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, QString(), buttons, parent);
    const QScreen *screen = parent ? parent->screen() : box.screen();
    // A third of the screen: the box is always at least as wide, on a small screen too.
    const int widest = std::max(200, screen ? screen->availableGeometry().width() / 3 : 400);
    box.setText(breakableText(text, box.fontMetrics(), widest));
    // Texts are shown as they are written, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // Closed by its title bar or Escape: the box's escape button, which is its last answer.
    if (clicked == QMessageBox::NoButton)
        return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    return clicked;
}

void ShowErrorBox(QWidget *parent, const QString &text)
{
    ShowMessageBox(parent, QMessageBox::Critical, kApplicationTitle, text);
}

} // namespace gsm
