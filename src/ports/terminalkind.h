#pragma once

// What kind of terminal an opened device is, so that the programmer talks only to a serial
// line: a console or the terminal the user types in are terminals too, and the controller's
// frames would land on the screen.

namespace gsm {

enum class TerminalKind {
    SerialPort,     // a terminal with serial hardware behind it: ttyS, ttyUSB, ttyACM, rfcomm
    PseudoTerminal, // the other end belongs to a program, such as gsmprog-sim
    NotSerial,      // a console, a virtual terminal, /dev/tty, or this program's own terminal
};

// `fd` is an open terminal (isatty() holds).
TerminalKind KindOfTerminal(int fd);

} // namespace gsm
