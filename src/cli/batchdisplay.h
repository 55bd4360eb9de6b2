#pragma once

// What a batch shows while it runs. On a terminal: one line per port, redrawn in place with
// the port, the unit's row, the firmware, the step or the result, and a bar; earlier units of a
// port scroll up above the lines, and the question for the next unit sits below them.
// Otherwise: one line per unit when it ends, and each question once.

#include "batch.h"

#include <QList>
#include <QString>

#include <termios.h>

namespace gsm::cli {

// A report from a port's thread to the main thread.
struct BatchEvent
{
    enum Kind {
        Started,      // unit: its transfer begins
        Status,       // text; number 1 when it is the outcome
        Maximum,      // number
        Position,     // number
        Firmware,     // text: "V 01.04", or empty
        Message,      // text: a line for the user
        Waiting,      // unit: the next unit on the port is to be connected
        Finished,     // unit: ended, or will not run
        RecordFailed, // text: why the record could not be written
        LaneEnd,      // the port has no unit left
    };
    Kind kind;
    int lane = 0;
    int unit = -1;
    QString text;
    int number = 0;
};

class BatchDisplay
{
public:
    struct LaneInfo
    {
        QString port;
        QList<int> rows; // of its units, in order; 0 for a unit without a row
    };

    BatchDisplay(const BatchConsole &console, Streams &io, const QList<LaneInfo> &lanes);
    ~BatchDisplay();
    BatchDisplay(const BatchDisplay &) = delete;
    BatchDisplay &operator=(const BatchDisplay &) = delete;

    void unitStarted(int lane, int row);
    void waiting(int lane, int row);
    void apply(const BatchEvent &event); // Status, Maximum, Position, Firmware, Message
    // `line` as it stays: "/dev/ttyUSB0 (row 3): Programming completed successfully"; `text`
    // as the port's live line shows it.
    void unitFinished(int lane, int row, const QString &line, const QString &text);
    void message(const QString &text);
    void setPrompt(const QString &prompt); // empty: no question
    void redraw();
    void finish(); // the lines stay as they are last drawn

private:
    struct View
    {
        QString port;
        int units = 0;
        int finished = 0;
        QString row;
        QString firmware;
        QString text;
        int position = 0;
        int maximum = 0;
        bool busy = false; // the bar is shown
    };
    QString render(const View &view, int width) const;
    void printAbove(const QString &text);
    int terminalWidth() const;

    const BatchConsole &m_console;
    Streams &m_io;
    bool m_live = false;
    QList<View> m_views;
    QString m_prompt;
    int m_portWidth = 0;
    bool m_rows = false;
    int m_cursorUp = 0;     // lines from the first port line down to the cursor
    bool m_echoOff = false; // typed characters would push the lines out of place
    termios m_savedTerminal{};
};

} // namespace gsm::cli
