/*
 * Keeps one View per port lane and turns the batch's progress into either a block of lines redrawn
 * in place on standard error (live) or plain lines printed once. The constructor sizes the columns
 * from the lanes. It drops live mode when the screen is too short for the block, and turns echo
 * off on a terminal input; the destructor restores the saved settings. unitStarted, waiting and
 * apply only change a lane's View. redraw moves up m_cursorUp lines and rewrites every lane line
 * and the prompt line, while printAbove writes a line at the block's top that then scrolls above
 * it. finish clears the prompt and draws once more.
 */
#include "batchdisplay.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace gsm::cli {

namespace {

constexpr int kBarWidth = 20;
constexpr int kDefaultWidth = 80;
constexpr int kFirmwareWidth = 7; // "V 01.04"

QString rowText(int row)
{
    // Rows count from 1: row 3 gives "row 3", and row 0 gives an empty string that the row column
    // then pads with blanks.
    return row > 0 ? QStringLiteral("row %1").arg(row) : QString();
}

} // namespace

BatchDisplay::BatchDisplay(const BatchConsole &console, Streams &io, const QList<LaneInfo> &lanes)
    : m_console(console), m_io(io), m_live(console.live)
{
    for (const LaneInfo &lane : lanes) {
        View view;
        view.port = lane.port;
        view.units = int(lane.rows.size());
        // The first unit's row shows until a unit starts; an empty rows list yields value 0 and so
        // no row text.
        view.row = rowText(lane.rows.value(0));
        m_portWidth = qMax(m_portWidth, int(lane.port.size()));
        for (const int row : lane.rows)
            m_rows = m_rows || row > 0;
        m_views << view;
    }
    // Lines that do not fit on the screen cannot be redrawn in place.
    winsize size{};
    // The block needs one line per lane plus the prompt line and a margin: with 3 lanes a 4-row
    // screen (4 < 5) falls back to plain output, while an unknown height of 0 keeps live mode.
    if (m_live && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
        int(size.ws_row) < int(m_views.size()) + 2)
        m_live = false;
    // Echo is changed only for live output on a terminal input, and m_echoOff records that
    // tcsetattr succeeded, so the destructor restores only what was changed.
    if (m_live && m_console.inputIsTerminal && m_console.input >= 0 &&
        ::tcgetattr(m_console.input, &m_savedTerminal) == 0) {
        termios quiet = m_savedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        m_echoOff = ::tcsetattr(m_console.input, TCSANOW, &quiet) == 0;
    }
}

BatchDisplay::~BatchDisplay()
{
    if (m_echoOff)
        ::tcsetattr(m_console.input, TCSANOW, &m_savedTerminal);
}

int BatchDisplay::terminalWidth() const
{
    // An explicit console width wins over the terminal's own; with neither, the width is 80
    // columns.
    if (m_console.width > 0)
        return m_console.width;
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return kDefaultWidth;
}

void BatchDisplay::unitStarted(int lane, int row)
{
    View &v = m_views[lane];
    v.row = rowText(row);
    v.firmware.clear();
    v.text.clear();
    v.position = v.maximum = 0;
    v.busy = true;
}

void BatchDisplay::waiting(int lane, int row)
{
    View &v = m_views[lane];
    v.row = rowText(row);
    v.firmware.clear();
    v.text = QStringLiteral("waiting for the next unit");
    v.busy = false;
}

void BatchDisplay::apply(const BatchEvent &event)
{
    View &v = m_views[event.lane];
    switch (event.kind) {
    case BatchEvent::Status:
        v.text = event.text;
        // A Status number of 0 is a step still under way and keeps the bar; any other number marks
        // the outcome and hides it.
        v.busy = event.number == 0;
        break;
    case BatchEvent::Maximum:
        v.maximum = event.number;
        break;
    case BatchEvent::Position:
        v.position = event.number;
        break;
    case BatchEvent::Firmware:
        v.firmware = event.text;
        break;
    case BatchEvent::Message:
        // Messages bypass the View: live they scroll above the block, otherwise they go straight
        // to standard error.
        message(event.text);
        break;
    default:
        break;
    }
}

void BatchDisplay::unitFinished(int lane, int row, const QString &line, const QString &text)
{
    View &v = m_views[lane];
    ++v.finished;
    if (rowText(row) != v.row) { // a unit that never started
        v.row = rowText(row);
        v.firmware.clear();
    }
    v.text = text;
    v.busy = false;
    // The lasting result line goes to standard output when not live or when results are asked for
    // there. Live, it also scrolls above the block unless this was the lane's last unit, whose
    // result stays in the lane's own line.
    if (!m_live || m_console.resultsOnOut) {
        m_io.out << line << '\n';
        m_io.out.flush();
    }
    // The port's line goes on with the next unit; this one's result stays above.
    if (m_live && v.finished < v.units)
        printAbove(line);
}

void BatchDisplay::message(const QString &text)
{
    if (m_live) {
        printAbove(text);
        return;
    }
    m_io.err << text << '\n';
    m_io.err.flush();
}

void BatchDisplay::setPrompt(const QString &prompt)
{
    // An unchanged prompt is ignored, so when not live each question prints once even though the
    // main loop sets the prompt on every pass.
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    if (!m_live && !prompt.isEmpty()) {
        m_io.err << prompt << '\n';
        m_io.err.flush();
    }
}

QString BatchDisplay::render(const View &v, int width) const
{
    QString line = v.port.leftJustified(m_portWidth) + QStringLiteral("  ");
    if (m_rows)
        line += v.row.leftJustified(8) + QStringLiteral("  ");
    line += v.firmware.leftJustified(kFirmwareWidth) + QStringLiteral("  ") + v.text;
    if (v.busy && v.maximum > 0) {
        // Fill is scaled to the bar: position 30 of 120 gives 20*30/120 = 5 '#' and 15 '-'. qBound
        // keeps an out-of-range position inside the bar, and maximum > 0 rules out a division by
        // zero.
        const int filled = kBarWidth * qBound(0, v.position, v.maximum) / v.maximum;
        line += QStringLiteral("  [") + QString(filled, '#') + QString(kBarWidth - filled, '-') +
                QStringLiteral("] ") + QString::number(v.position) + '/' +
                QString::number(v.maximum);
    }
    // A line that wraps would throw the count of lines to go back up.
    return line.left(qMax(1, width - 1));
}

void BatchDisplay::printAbove(const QString &text)
{
    QString s;
    // Cursor up to the first lane line, then clear to the end of the screen, so the text takes the
    // block's place and redraw puts the block below it.
    if (m_cursorUp > 0)
        s += QStringLiteral("\x1b[%1A").arg(m_cursorUp);
    s += QStringLiteral("\r\x1b[J") + text + '\n';
    // The cursor now sits just under the printed text, which is where redraw expects the first
    // lane line.
    m_cursorUp = 0;
    m_io.err << s;
    redraw();
}

void BatchDisplay::redraw()
{
    if (!m_live)
        return;
    const int width = terminalWidth();
    QString s;
    if (m_cursorUp > 0)
        s += QStringLiteral("\x1b[%1A").arg(m_cursorUp);
    for (const View &v : m_views)
        s += QStringLiteral("\r\x1b[K") + render(v, width) + '\n';
    s += QStringLiteral("\r") + m_prompt.left(qMax(0, width - 1)) + QStringLiteral("\x1b[J");
    // The prompt line ends without a newline, so the cursor rests on it, exactly as many lines
    // below the first lane line as there are lanes.
    m_cursorUp = int(m_views.size());
    m_io.err << s;
    m_io.err.flush();
}

void BatchDisplay::finish()
{
    // With the prompt cleared, the last redraw leaves only the lane lines and an emptied line
    // below them.
    setPrompt(QString());
    redraw();
}

} // namespace gsm::cli
