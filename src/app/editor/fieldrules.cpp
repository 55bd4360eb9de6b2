/*
 * Pure functions over text and integers that the window applies to its count boxes, spins and
 * relay check boxes; nothing here touches a widget, so each rule runs the same in a check.
 */
#include "fieldrules.h"

#include "editorstate.h"
#include "translate.h"

#include <algorithm>

namespace gsm {

std::optional<std::string> CountRule(const std::string &text)
{
    // "7" becomes "3"; "3", "x" or empty gives nullopt and the text stays.
    if (LeadingNumber(text) > 3)
        return std::string("3");
    return std::nullopt;
}

int ClampPosition(long long value, int minimum, int maximum)
{
    return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
}

SpinUpdate EditToSpin(const std::string &text, int position, int minimum, int maximum)
{
    const long long v = LeadingNumber(text);
    // Text "4" at position 4 changes nothing, even if the edit has moved out of range.
    if (v == position)
        return {};
    return {true, ClampPosition(v, minimum, maximum)};
}

int StepPosition(int position, int steps, int step, int minimum, int maximum)
{
    // Computed in long long, so steps times step cannot overflow int before the clamp.
    return ClampPosition(static_cast<long long>(position) + static_cast<long long>(steps) * step,
                         minimum, maximum);
}

std::vector<std::pair<std::string, std::string>> ExclusivePairs()
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // Two pairs per relay, one for arming and one for disarming.
    for (int r = 1; r <= kRelays; ++r) {
        const std::string n = std::to_string(r);
        pairs.emplace_back("CheckBoxOnArm" + n, "CheckBoxOffArm" + n);
        pairs.emplace_back("CheckBoxOnDisarm" + n, "CheckBoxOffDisarm" + n);
    }
    return pairs;
}

} // namespace gsm
