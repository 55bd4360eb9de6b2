#pragma once

#include "simcontroller.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace gsm::sim {

// The simulated controller on a pseudo-terminal. The programmer opens path() as its serial
// port. Runs in the calling thread (run()) or on its own (start()); stop() ends either.
class PtySimulator
{
public:
    PtySimulator(const Options &options, const ImageBuffer &image);
    ~PtySimulator();
    PtySimulator(const PtySimulator &) = delete;
    PtySimulator &operator=(const PtySimulator &) = delete;

    // Creates the pseudo-terminal, and the symbolic link when one is given.
    bool open(std::string &error, const std::string &linkPath = {});
    std::string path() const { return m_path; }

    // Every received line and every reply goes here, with a time stamp; null for none.
    void setLog(std::FILE *log) { m_log = log; }
    // Where the image is saved whenever a whole image has been written, and at the end.
    void setImageFile(const std::string &path) { m_imageFile = path; }

    void run();
    void start();
    void stop();
    bool vanished() const { return m_vanishedFlag.load(); }

    // Stops or restarts the output of the programmer's side, as flow control or a stuck
    // adapter does: its writes are held until the output is released. Options::stallMs holds
    // it from open() for that long.
    void holdOutput(bool held);

    // Connects or removes the simulated unit (Controller::setPresent) from any thread.
    // togglePresence() only writes to an atomic and a pipe, so a signal handler may call it;
    // either ends the current period of Options::presentMs/absentMs and starts the next.
    void setPresent(bool present);
    void togglePresence();

    // What arrived on the line so far, byte for byte, and what was sent back.
    std::string received() const;
    std::string sent() const;
    ImageBuffer image() const;

private:
    void closeDevice();
    // How long run() may wait for the line: until the stall ends, or for ever (-1).
    int pollTimeoutMs();
    // Follows a change asked for (setPresent, togglePresence) or due by the cycle.
    void applyPresence();
    void wake();
    void send(const std::string &reply, std::chrono::steady_clock::time_point start);
    void log(const char *direction, const std::string &text);
    void saveImage();

    Controller m_controller;
    Options m_options;
    std::string m_path;
    std::string m_link;
    std::string m_imageFile;
    std::FILE *m_log = nullptr;
    int m_master = -1;
    int m_slave = -1; // held open so the master never sees the last client leave
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_vanishedFlag{false};
    std::atomic<bool> m_outputHeld{false};
    std::atomic<int> m_wantPresent{1};
    std::chrono::steady_clock::time_point m_nextToggle; // of the cycle; none when zero
    std::chrono::steady_clock::time_point m_stallEnd;   // while the stall of stallMs lasts
    mutable std::mutex m_mutex;
    std::string m_received;
    std::string m_sent;
    ImageBuffer m_image;
    std::chrono::steady_clock::time_point m_origin = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_lineFree = m_origin; // incoming line busy until
};

} // namespace gsm::sim
