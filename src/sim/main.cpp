// gsmprog-sim: a simulated controller on a pseudo-terminal, for trying the programmer without
// hardware, for training, and for reproducing faults.

#include "ptysimulator.h"
#include "version.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace gsm;

namespace {

const char kUsage[] =
    "Usage: gsmprog-sim [options]\n"
    "A simulated ZARIN64 controller on a pseudo-terminal. Prints the device to open as the\n"
    "serial port, then answers until interrupted.\n"
    "\n"
    "Options:\n"
    "  --link PATH          also make PATH a symbolic link to the device\n"
    "  --image FILE         start from this image (a .cnt configuration file or 256 raw\n"
    "                       bytes) and save every image written into it (.cnt or raw, by\n"
    "                       the file's extension); without it the image starts blank\n"
    "  --firmware V         firmware version to report (default 01.04)\n"
    "  --paced              reply at the line time of 19200 baud, as a real line would\n"
    "  --log FILE           log every frame received and sent to FILE (default: stderr)\n"
    "  --quiet              log nothing\n"
    "Faults (KINDS is a comma list of version, write, read, or all):\n"
    "  --silent             never answer\n"
    "  --short KINDS        cut these replies by their last character\n"
    "  --short-count N      only the first N such replies are cut\n"
    "  --bad-end KINDS      end these replies with '.' in place of the carriage return\n"
    "  --wrong-check KINDS  send these replies with a wrong check byte\n"
    "  --wrong-command KINDS  send these replies with another command byte\n"
    "  --block-status K     the write of block K (0 to 17) fails with status 01\n"
    "  --echo-error K       the reply to block K echoes another address\n"
    "  --ignore-first N     leave the first N requests unanswered\n"
    "  --state-flags HEX    set these bits of byte 169 in every image read (e.g. 07)\n"
    "  --junk               send junk characters after every reply\n"
    "  --vanish-after K     the device disappears when the K-th request arrives\n"
    "  --stall MS           for MS milliseconds from the start the line takes nothing from\n"
    "                       the programmer, as when flow control holds it or an adapter is\n"
    "                       stuck: the programmer's writes time out (output stopped with\n"
    "                       tcflow on the pseudo-terminal, then started again)\n"
    "A unit that comes and goes, as on a production station (while removed, nothing answers;\n"
    "SIGUSR1 connects a removed unit or removes a connected one):\n"
    "  --absent             start with the unit removed\n"
    "  --unit-cycle P,A     the unit stays connected P ms, then removed A ms, then the next\n"
    "                       unit is connected, and so on\n"
    "  --blank-units        every unit connected is a new one, starting from the blank image\n"
    "  --help               show this text\n"
    "  --version            show the program's version\n";

// Set to 1 by SIGINT or SIGTERM; sig_atomic_t is the type a signal handler may write.
volatile std::sig_atomic_t g_stop = 0;
// Read by both handlers, which do nothing while it is null. It is set before the handlers are
// installed and cleared after run() returns, so it never points at a simulator that is gone.
sim::PtySimulator *g_sim = nullptr;

// SIGUSR1: a connected unit is removed and a removed one connected.
void onToggle(int)
{
    if (g_sim)
        g_sim->togglePresence();
}

// SIGINT and SIGTERM: run() is told to stop, and main() then continues after it.
void onSignal(int)
{
    g_stop = 1;
    if (g_sim)
        g_sim->stop(); // only writes to the wake-up pipe when run() is on this thread
}

// Exit status 2 is for usage errors, apart from 1 for failures at run time and 3 for a device that
// vanished.
[[noreturn]] void usageError(const std::string &message)
{
    std::fprintf(stderr, "gsmprog-sim: %s\nTry gsmprog-sim --help.\n", message.c_str());
    std::exit(2);
}

// Rejects empty text, trailing characters and values outside low..high: "12x" stops strtol at 'x'
// and is refused, and "5" with 0..17 gives 5.
int number(const char *option, const char *text, int low, int high)
{
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high)
        usageError(std::string(option) + " takes a number from " + std::to_string(low) + " to " +
                   std::to_string(high));
    return static_cast<int>(v);
}

} // namespace

int main(int argc, char **argv)
{
    sim::Options options;
    std::string link, imageFile, logFile;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value, so the value is not read as an option itself; an option with no
        // value after it is a usage error.
        auto value = [&]() -> const char * {
            if (i + 1 >= argc)
                usageError(arg + " needs a value");
            return argv[++i];
        };
        // ParseReplyKinds fills the bits of the given field; text it cannot parse is a usage
        // error.
        auto kinds = [&](unsigned &into) {
            if (!sim::ParseReplyKinds(value(), into))
                usageError(arg + " takes a comma list of version, write, read or all");
        };
        // --help and --version print and exit at once, so options after them are not looked at.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("gsmprog-sim %s\n", kProgramVersion);
            return 0;
        } else if (arg == "--link") {
            link = value();
        } else if (arg == "--image") {
            imageFile = value();
        } else if (arg == "--firmware") {
            options.version = value();
            // Five characters, the length of the default "01.04".
            if (options.version.size() > 5)
                usageError("--firmware takes at most five characters");
        } else if (arg == "--paced") {
            options.paced = true;
        } else if (arg == "--log") {
            logFile = value();
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--silent") {
            options.silent = true;
        } else if (arg == "--short") {
            kinds(options.shortReplies);
        } else if (arg == "--short-count") {
            options.shortCount = number("--short-count", value(), 0, 1000000);
        } else if (arg == "--bad-end") {
            kinds(options.badEnd);
        } else if (arg == "--wrong-check") {
            kinds(options.wrongCheck);
        } else if (arg == "--wrong-command") {
            kinds(options.wrongCommand);
        } else if (arg == "--block-status") {
            options.blockStatusAt = number("--block-status", value(), 0, 17);
        } else if (arg == "--echo-error") {
            options.echoErrorAt = number("--echo-error", value(), 0, 17);
        } else if (arg == "--ignore-first") {
            options.ignoreFirst = number("--ignore-first", value(), 0, 1000000);
        } else if (arg == "--state-flags") {
            char *end = nullptr;
            const char *text = value();
            // Read in base 16: "07" gives 7, and "100" gives 256, above 0xFF and refused.
            const unsigned long v = std::strtoul(text, &end, 16);
            if (!*text || *end || v > 0xFF)
                usageError("--state-flags takes a hexadecimal byte, such as 07");
            options.stateFlags = static_cast<std::uint8_t>(v);
        } else if (arg == "--junk") {
            options.junk = true;
        } else if (arg == "--vanish-after") {
            // Starts at 1, since it counts requests from the first.
            options.vanishAfter = number("--vanish-after", value(), 1, 1000000);
        } else if (arg == "--absent") {
            options.startAbsent = true;
        } else if (arg == "--blank-units") {
            options.blankUnits = true;
        } else if (arg == "--unit-cycle") {
            const std::string text = value();
            // Split at the first comma: "2000,1000" gives 2000 ms present and 1000 ms absent, and
            // "2000,1000,5" is refused because "1000,5" is not a number.
            const std::size_t comma = text.find(',');
            if (comma == std::string::npos)
                usageError("--unit-cycle takes PRESENT_MS,ABSENT_MS, e.g. 2000,1000");
            options.presentMs = number("--unit-cycle", text.substr(0, comma).c_str(), 1, 86400000);
            options.absentMs = number("--unit-cycle", text.substr(comma + 1).c_str(), 1, 86400000);
        } else if (arg == "--stall") {
            options.stallMs = number("--stall", value(), 1, 3600000);
        } else {
            usageError("unknown option " + arg);
        }
    }

    ImageBuffer image;
    std::string error;
    // The image is loaded only from a file that opens for reading; one that does not exist yet
    // leaves the image blank, and the simulator saves to it later through setImageFile.
    if (!imageFile.empty()) {
        std::FILE *probe = std::fopen(imageFile.c_str(), "rb");
        if (probe) {
            std::fclose(probe);
            if (!sim::LoadImageFile(imageFile, image, error)) {
                std::fprintf(stderr, "gsmprog-sim: %s\n", error.c_str());
                return 1;
            }
        }
    }

    // --quiet wins over --log: no file is opened and nothing is logged.
    std::FILE *log = quiet ? nullptr : stderr;
    if (!logFile.empty() && !quiet) {
        // Opened for appending, so earlier runs' logs are kept.
        log = std::fopen(logFile.c_str(), "a");
        if (!log) {
            std::fprintf(stderr, "gsmprog-sim: cannot open %s: %s\n", logFile.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    sim::PtySimulator simulator(options, image);
    simulator.setLog(log);
    if (!simulator.open(error, link)) {
        std::fprintf(stderr, "gsmprog-sim: %s\n", error.c_str());
        return 1;
    }
    simulator.setImageFile(imageFile);

    // Before the device is announced, so that whoever reads it may signal at once.
    g_sim = &simulator;
    // Zeroed: empty mask and no flags, for all three signals.
    struct sigaction sa
    {
    };
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sa.sa_handler = onToggle;
    sigaction(SIGUSR1, &sa, nullptr);
    // Flushed at once: stdout is fully buffered when it is a pipe, and whoever reads the device's
    // path from it would wait until exit.
    std::printf("%s\n", simulator.path().c_str());
    std::fflush(stdout);
    simulator.run();
    // Cleared before the simulator goes out of scope, so a late signal finds no simulator to call.
    g_sim = nullptr;
    if (log && log != stderr)
        std::fclose(log);
    // Status 3 when the device vanished (--vanish-after), otherwise 0.
    return simulator.vanished() ? 3 : 0;
}
