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
// the window fills its controls. Also writes back into the image the few codes it normalises
// (unset test times, mode 3, reaction 3, the controller's state flags).
EditorState ImageToEditor(ImageBuffer &image);

// Helpers the translations are built from, public for the window and the tools.
int RemoveBlanks(std::string &text, int width);
void StoreName(std::uint8_t *field, const std::string &name);
bool ParseTime(const std::string &text, std::uint8_t &hours, std::uint8_t &minutes);
std::string CopyImageText(const std::uint8_t *bytes, int n);
std::string FormatTestTime(std::uint8_t hours, std::uint8_t minutes);
std::string PhoneText(const std::uint8_t *field);

// Leading number of a text: white space skipped, optional sign, decimal digits; 0 without
// digits. Saturates instead of overflowing, so ten typed digits still read as a large value.
long long LeadingNumber(const std::string &text);

// Captions the decoder gives the relay reaction drop-downs.
extern const char *const kReactionTexts[3]; // "no reaction", "switch on", "switch off"

} // namespace gsm
