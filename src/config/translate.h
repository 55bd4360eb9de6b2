#pragma once

// The two translations between the editor's values and the image, and the standard image.

#include "editorstate.h"
#include "eeprom.h"

#include <string>

namespace gsm {

// Fills all 257 bytes with the factory configuration.
void BuildStandardConfiguration(ImageBuffer &image);

// Writes every field of bytes 0 to 179 from the editor. Bytes 180 to 255 and the check slot
// keep what they held. Never fails: a value too wide for its field keeps its low bits.
void EditorToImage(const EditorState &state, ImageBuffer &image);

// What the editor shows for any 256 bytes, after the field rules have run as they do while
// the window fills its controls. Codes that no encoder writes are read as others (an unset
// test time of any bytes, mode 3 and reaction 3 as 0); the image itself is left alone.
EditorState ImageToEditor(const ImageBuffer &image);

// Writes those codes as the editor reads them (an unset test time as 0xFF 0xFF, mode 3 and
// reaction 3 as 0) and clears the controller's state flags, so that a buffer the editor shows
// holds what it shows without an encoding. Encoding writes all of them anyway.
void NormaliseImage(ImageBuffer &image);

// Helpers the translations are built from, public for the window and the tools.
int RemoveBlanks(std::string &text, int width);
void StoreName(std::uint8_t *field, const std::string &name);
bool ParseTime(const std::string &text, std::uint8_t &hours, std::uint8_t &minutes);
std::string CopyImageText(const std::uint8_t *bytes, int n);
std::string FormatTestTime(std::uint8_t hours, std::uint8_t minutes);
// The value a text of the time field stands for: the time ParseTime stores for it as "HH:MM",
// or empty when no place holds a digit.
std::string StoredTime(const std::string &text);
std::string PhoneText(const std::uint8_t *field);

// Leading number of a text: white space skipped, optional sign, decimal digits; 0 without
// digits. Saturates instead of overflowing, so ten typed digits still read as a large value.
long long LeadingNumber(const std::string &text);

// Captions the decoder gives the relay reaction drop-downs.
extern const char *const kReactionTexts[3]; // "no reaction", "switch on", "switch off"

} // namespace gsm
