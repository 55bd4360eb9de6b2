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

// The same for the device at `path`, which need not be a terminal at all: anything but a
// character device that is a serial line or a pseudo-terminal is NotSerial (/dev/null, a
// file). The kernel's list of devices is asked first, so an adapter is not opened (which
// would raise its modem lines) where the list knows it; a device the list does not know is
// opened without blocking and asked.
TerminalKind KindOfDevice(const char *path);

// Whether a path typed by the user can stand for a port. Told without blocking: a FIFO or a
// file is never opened, and a device only without waiting and without becoming its
// controlling terminal.
enum class LineCheck {
    Missing,    // nothing is there
    NotADevice, // a file, a folder, a FIFO, a socket
    NotSerial,  // a device, but no serial line (/dev/null, a console, this program's terminal)
    SerialLine, // a serial port or a pseudo-terminal such as the simulator's
};
LineCheck CheckSerialLine(const char *path);

} // namespace gsm
