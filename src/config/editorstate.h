#pragma once

// The values of the main window's editor controls, one member per control (named after it,
// without the input or relay number where the member sits in a per-input or per-relay record)
// and one member per radio-button group. The window shows this record and reads it back; the
// encoder and decoder work on it alone.

#include <array>
#include <string>

namespace gsm {

// Radio groups. The enumerators follow the order of the buttons in their group.
enum class ArmLevel { Low, High };               // RadioButtonActLevButLow, ...PP
enum class ArmMode { PulsAD, LevelAD, PulsARM }; // RadioButtonPulsAD, LevelAD, PulsARM
enum class InputLevel { Low, Hi, PP, LowOrPP };  // RadioButtonActLevLow1, Hi1, PP1, LowOrPP1
enum class Commutation { Level, Pulse };         // RadioButtonCMLevel, RadioButtonCMPulse

// Texts are 8-bit strings taken byte for byte from the image (no character set conversion).
struct InputState
{
    bool CheckBoxSens = true;
    std::string ComboBoxSensorName = "SENSOR1";
    std::string ComboBoxASSName = "ON";
    std::string ComboBoxPSSName = "OFF";
    InputLevel RadioGroupActLev = InputLevel::Low;
    int UpDownAverageTime = 50;
    int UpDownDelayAlarm = 0;
    int UpDownRecoveryTime = 1;
    bool CheckBoxContr24H = false;
    bool CheckBoxSendSMS = false;
    bool CheckBoxDial = false;
    bool CheckBoxReleToAlarm = false;
    // ComboBoxSensor<n>ASToRele1 and so on
    std::string ASToRele1;
    std::string ASToRele2;
    std::string PSToRele1;
    std::string PSToRele2;

    bool operator==(const InputState &) const;
};

struct RelayState
{
    bool CheckBoxRele = true;
    std::string ComboBoxReleName = "RELE1";
    Commutation RadioGroupCM = Commutation::Level;
    int UpDownPulseTime = 1; // UpDownPulseTime (relay 1), UpDownPulseTime2 (relay 2)
    bool CheckBoxOnArm = false;
    bool CheckBoxOnDisarm = false;
    bool CheckBoxOnSMS = false;
    bool CheckBoxOffArm = false;
    bool CheckBoxOffDisarm = false;
    bool CheckBoxOffSMS = false;

    // The pulse-time edit and spin are usable only while "impulse" is chosen.
    bool pulseTimeEnabled() const { return RadioGroupCM == Commutation::Pulse; }
    bool operator==(const RelayState &) const;
};

constexpr int kInputs = 4;
constexpr int kRelays = 2;
constexpr int kPhones = 3;
constexpr int kTestTimes = 4;

struct EditorState
{
    // Main system parameters. Masked texts always have their full length, blanks in empty places.
    std::string MaskEditPassword = std::string(8, ' ');
    std::array<std::string, kPhones> MaskEditPhone{std::string(16, ' '), std::string(16, ' '),
                                                   std::string(16, ' ')};
    std::array<std::string, kPhones> ComboBoxNDial{"0", "0", "0"};
    std::array<std::string, kPhones> ComboBoxNSMS{"0", "0", "0"};
    int UpDownTConnect = 0;

    // General SMS parameters
    bool CheckBoxControlOnlyList = true;
    bool CheckBoxACK = true;
    std::array<std::string, kTestTimes> MaskEditTestTime{"  :  ", "  :  ", "  :  ", "  :  "};

    // Input [ARM]
    ArmLevel RadioGroupActLevBut = ArmLevel::Low;
    ArmMode RadioGroupARMMode = ArmMode::PulsAD;
    int UpDownButAverageTime = 50;
    int UpDownDelayARM = 0;
    bool CheckBoxCrSMSOnARM = false;
    bool CheckBoxCrSMSOnDARM = false;

    // Power fault events
    bool CheckBoxSMSPDExt = false;
    bool CheckBoxSMSPUExt = false;
    bool CheckBoxDialPDExt = false;
    bool CheckBoxSMSPDInt = false;
    bool CheckBoxDialPDInt = false;

    std::array<InputState, kInputs> Input;
    std::array<RelayState, kRelays> Relay;

    bool operator==(const EditorState &) const;
    bool operator!=(const EditorState &o) const { return !(*this == o); }
};

} // namespace gsm
