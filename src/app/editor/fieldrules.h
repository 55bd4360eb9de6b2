#pragma once

// The rules that keep the editor's fields consistent while they change, as plain functions so
// that they can be checked without a window. The window wires them to its controls once
// (wireFieldRules in fieldwiring.h).

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gsm {

// Dial and SMS counts never read more than 3: a text whose leading number exceeds 3 becomes
// "3"; anything else, a letter included, stays as typed.
std::optional<std::string> CountRule(const std::string &text);

// What a spin does when the text of its edit changes.
struct SpinUpdate
{
    bool changes = false; // false: the text already reads as the position, nothing happens
    int position = 0;     // the new position, clamped into the range
};

// The edit-to-spin rule: the number of the text, clamped into [minimum, maximum], becomes the
// position unless it already equals it. The spin then writes its position back into the edit
// when the text differs from its decimal form.
SpinUpdate EditToSpin(const std::string &text, int position, int minimum, int maximum);

int ClampPosition(long long value, int minimum, int maximum);

// Position after pressing an arrow `steps` times (negative: down), kept inside the range.
int StepPosition(int position, int steps, int step, int minimum, int maximum);

// Switch-on and switch-off boxes of one relay transition: at most one of a pair is checked,
// the one checked last wins. Pairs for relays 1 and 2, named as the controls are.
std::vector<std::pair<std::string, std::string>> ExclusivePairs();

} // namespace gsm
