#pragma once

// The values of the main window's editor controls: one member per control and one per
// radio-button group, named after what they hold (members.h ties each to its control). The
// window shows this record and reads it back; the encoder and decoder work on it alone. It
// holds values, not what a widget displays: numbers as numbers, texts as entered without the
// blanks a masked edit fills its empty places with, a time as "HH:MM" or empty.

#include <array>
#include <string>

namespace gsm {

// Radio groups. The enumerators follow the order of the buttons in their group.
enum class ArmLevel { Low, High };
// ARM and DISARM in turn by a pulse; ARM while the input is active; ARM only, by a pulse.
enum class ArmMode { TogglePulse, Level, ArmPulse };
// Low (< +1 V); not connected (free); high (+2 V to +24 V); low or high.
enum class InputLevel { Low, Free, High, LowOrHigh };
enum class Commutation { Level, Pulse };

// Texts are 8-bit strings taken byte for byte from the image (no character set conversion).
struct InputState
{
    bool enabled = true;
    std::string name = "SENSOR1";
    std::string activeName = "ON";
    std::string passiveName = "OFF";
    InputLevel activeLevel = InputLevel::Low;
    int averageTime = 50;
    int alarmDelay = 0;
    int recoveryTime = 1;
    bool control24h = false;
    bool sendSms = false;
    bool dial = false;
    bool relayOnAlarm = false;
    // The reaction of each relay while the input is active or passive
    std::string activeRelay1;
    std::string activeRelay2;
    std::string passiveRelay1;
    std::string passiveRelay2;

    bool operator==(const InputState &) const;
};

struct RelayState
{
    bool enabled = true;
    std::string name = "RELE1";
    Commutation commutation = Commutation::Level;
    int pulseTime = 1; // seconds of "impulse"
    bool onArm = false;
    bool onDisarm = false;
    bool onSms = false;
    bool offArm = false;
    bool offDisarm = false;
    bool offSms = false;

    // The pulse-time edit and spin are usable only while "impulse" is chosen.
    bool pulseTimeEnabled() const { return commutation == Commutation::Pulse; }
    bool operator==(const RelayState &) const;
};

constexpr int kInputs = 4;
constexpr int kRelays = 2;
constexpr int kPhones = 3;
constexpr int kTestTimes = 4;

struct EditorState
{
    // Main system parameters. The password and the phones may hold blanks where the user left a
    // place empty between characters; the encoder drops them.
    std::string password;
    std::array<std::string, kPhones> alarmPhones;
    std::array<int, kPhones> dialCounts{0, 0, 0}; // how many times each phone is dialled, 0 to 3
    std::array<int, kPhones> smsCounts{0, 0, 0};
    int connectTime = 0;

    // General SMS parameters
    bool controlOnlyList = true;
    bool acknowledge = true;
    // "HH:MM" from "00:00" to "23:59", or empty when not set. A time typed in part reads as the
    // time it is stored as (a place without a digit counts as 0, then hours and minutes clamp).
    std::array<std::string, kTestTimes> testTimes;

    // Input [ARM]
    ArmLevel armLevel = ArmLevel::Low;
    ArmMode armMode = ArmMode::TogglePulse;
    int armAverageTime = 50;
    int armDelay = 0;
    bool smsOnArm = false;
    bool smsOnDisarm = false;

    // Power fault events
    bool smsOnExternalPowerDown = false;
    bool smsOnExternalPowerUp = false;
    bool dialOnExternalPowerDown = false;
    bool smsOnInternalPowerDown = false;
    bool dialOnInternalPowerDown = false;

    std::array<InputState, kInputs> inputs;
    std::array<RelayState, kRelays> relays;

    bool operator==(const EditorState &) const;
    bool operator!=(const EditorState &o) const { return !(*this == o); }
};

} // namespace gsm
