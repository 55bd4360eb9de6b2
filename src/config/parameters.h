#pragma once

// The configuration as named parameters, for the tools that print, export, import and compare
// configurations without the window. A parameter is keyed by the name of its field in the
// image layout (Password, Phone1, NDial1, ..., Sensor3PSToRele2, ..., OffSMS2, Spare) and
// carries the window's section and caption, its value type and its domain. Values are in the
// editor's terms: texts as shown, numbers in the editor's units, choices as the captions the
// editor shows. The spare bytes 180 to 255, which no control shows, are one hexadecimal text.
//
// Every parameter is one row of the table in parameters.cpp, which writes out its key and its
// type and names the control that holds it (members.h); the section, the caption and the
// domain are that control's. Through the control a parameter reads from and writes to an
// EditorState; the spare bytes come from and go to the image itself.

#include "editorstate.h"
#include "eeprom.h"
#include "members.h"

#include <string>
#include <vector>

namespace gsm {

enum class ParameterType {
    Flag,        // a check box: true or false
    Number,      // a spin or a count: an integer from minimum to maximum in steps of step
    Choice,      // a radio group or a reaction list: one of the captions in choices
    Name,        // the password or a name: at most 8 characters, blanks are dropped on storing
    Phone,       // at most 16 symbols: digits, the first may be "+" or "-"
    Time,        // "HH:MM" (00:00 to 23:59), or "--:--" when not set
    Commutation, // 0 for "level", 1 to 250 for "impulse" of that many seconds
    Spare,       // bytes 180 to 255 as 152 hexadecimal digits
};

struct ParameterValue
{
    enum class Kind { Boolean, Integer, Text };
    Kind kind = Kind::Text;
    bool boolean = false;
    long long integer = 0;
    std::string text; // 8-bit characters, byte for byte as in the image

    static ParameterValue flag(bool b);
    static ParameterValue number(long long n);
    static ParameterValue string(std::string s);
    bool operator==(const ParameterValue &o) const;
    bool operator!=(const ParameterValue &o) const { return !(*this == o); }
};

struct Parameter
{
    std::string key;     // field name of the image layout
    std::string section; // navigation node text
    std::string caption; // the window's caption of the control
    ParameterType type = ParameterType::Flag;
    int minimum = 0; // Number, Commutation
    int maximum = 0;
    int step = 1;
    int maxLength = 0;                    // Name, Phone
    std::vector<std::string> choices;     // Choice
    const EditorMember *member = nullptr; // the control; for Commutation the radio group
    const EditorMember *pulse = nullptr;  // Commutation: the pulse-time spin
};

// In the navigation tree's order, and within a section from top to bottom; Spare comes last.
const std::vector<Parameter> &parameters();
const Parameter *findParameter(const std::string &key);

// The parameter's value in a state that ImageToEditor gave for the image.
ParameterValue ReadParameter(const Parameter &p, const EditorState &state,
                             const ImageBuffer &image);

// Stores the value when it lies in the parameter's domain and returns true; otherwise returns
// false and changes nothing. EditorToImage then stores the state as the window would.
bool WriteParameter(const Parameter &p, const ParameterValue &value, EditorState &state,
                    ImageBuffer &image);

// A phone number that holds no digit is no number, whichever way it was written or stored
// (an empty text, blanks, a sign alone, an erased field): it reads as the standard
// configuration shows it, the sign "+" alone, and is stored as its bytes (0xAF, then 0xFF).
inline constexpr char kNoPhoneNumber[] = "+";

// The phone number as every reader shows it and every writer but the editor stores it: the
// text without the blanks it ends in, or kNoPhoneNumber when it holds no digit.
std::string PhoneNumberValue(const std::string &text);

// What the parameter accepts, for messages: "an integer from 0 to 255", "true or false", ...
std::string DescribeDomain(const Parameter &p);

// The value as the window shows it: "checked", "Low (< +1V)", "--:--", "impulse, 5 Sec.", ...
// Texts stay 8-bit, byte for byte.
std::string DisplayValue(const Parameter &p, const ParameterValue &value);

struct ParameterDifference
{
    const Parameter *parameter = nullptr;
    std::string first;  // DisplayValue in the first image
    std::string second; // DisplayValue in the second image
};

// The parameters in which two images differ, in the order of parameters(), as the editor
// shows each image. Bits the editor never shows (reserved bits, the controller's state flags,
// foreign codes it reads as others) make no difference; the spare bytes count as one block.
std::vector<ParameterDifference> DiffImages(const ImageBuffer &first, const ImageBuffer &second);

} // namespace gsm
