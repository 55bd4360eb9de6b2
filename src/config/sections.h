#pragma once

// The thirteen sections of the configuration as the navigation tree shows them, in the tree's
// top-down order: the window's tree and content areas, the command line's `show` and `diff`
// and the JSON export all walk this one table.

#include <string>

namespace gsm {

enum class Section : int {
    Controller,
    MainSystem,
    GeneralSms,
    ArmInput,
    PowerFault,
    Sensors,
    Input1,
    Input2,
    Input3,
    Input4,
    Relays,
    Relay1,
    Relay2,
};

constexpr int kSectionCount = 13;

struct SectionInfo
{
    const char *name; // the node's text, also the section of every parameter it shows
    int level;        // 0 the root, 1 its children, 2 an input or a relay
    int parent;       // the parent's index, -1 for the root
};

const SectionInfo &SectionInfoOf(int index);
inline const SectionInfo &SectionInfoOf(Section section)
{
    return SectionInfoOf(static_cast<int>(section));
}
inline std::string SectionName(Section section)
{
    return SectionInfoOf(section).name;
}

// The index of the section named `name`, -1 for a text that names none.
int SectionIndex(const std::string &name);

// The section of input 0..3 and of relay 0..1.
inline Section InputSection(int input)
{
    return static_cast<Section>(static_cast<int>(Section::Input1) + input);
}
inline Section RelaySection(int relay)
{
    return static_cast<Section>(static_cast<int>(Section::Relay1) + relay);
}

} // namespace gsm
