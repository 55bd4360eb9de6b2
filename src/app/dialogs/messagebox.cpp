#include "messagebox.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSpacerItem>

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

// QMessageBox fixes its size from its texts as it is shown; on a small screen or at a large font
// its label may then get fewer lines than its text needs, and the last are cut. Once the box
// has settled (its show event is behind it), it grows by what is missing.
class LabelHeightKeeper : public QObject
{
public:
    LabelHeightKeeper(QMessageBox *box, QLabel *label) : QObject(box), m_box(box), m_label(label)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::ShowToParent && m_label->wordWrap()) {
            const int need = m_label->heightForWidth(m_label->width());
            if (const int missing = need - m_label->height(); missing > 0) {
                m_label->setMinimumHeight(need);
                m_box->setFixedHeight(m_box->height() + missing);
            }
        }
        return false;
    }

private:
    QMessageBox *m_box = nullptr;
    QLabel *m_label = nullptr;
};

} // namespace

void FitCaption(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // Title bars draw the caption in about the application's bold font; beside it stand the
    // window's icon and two or three buttons, each about as wide as the bar is high.
    QFont bold = box.font();
    bold.setBold(true);
    const int barHeight = QFontMetrics(bold).height() * 2;
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * barHeight;
    // QMessageBox sets its own fixed size from its texts; a row of that width in its grid is
    // the one way to make it take more.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::StandardButton ShowMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           const QString &detail, Qt::WindowModality modality)
{
    QMessageBox box(icon, caption, QString(), buttons, parent);
    const QScreen *screen = parent ? parent->screen() : box.screen();
    // How wide the box lets its text grow: the whole screen when it is small, else up to 1000
    // pixels leaving a margin; the icon and the box's margins take about 160 of them. Only a
    // word wider than that, which would be cut, is given places to break.
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int widest = std::max(200, boxLimit - 160);
    box.setText(breakableText(text, box.fontMetrics(), widest));
    if (!detail.isEmpty())
        box.setInformativeText(breakableText(detail, box.fontMetrics(), widest));
    // Texts are shown as they are written, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    FitCaption(box);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        new LabelHeightKeeper(&box, label);
    box.setWindowModality(parent ? modality : Qt::ApplicationModal);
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
