#include "sections.h"

namespace gsm {

namespace {

constexpr SectionInfo kSections[kSectionCount] = {
    {"GSM controller ZARIN64", 0, -1},
    {"Main system parameters", 1, 0},
    {"General SMS parameters", 1, 0},
    {"Input [ARM]", 1, 0},
    {"Power fault events", 1, 0},
    {"Sensors", 1, 0},
    {"Input 1", 2, 5},
    {"Input 2", 2, 5},
    {"Input 3", 2, 5},
    {"Input 4", 2, 5},
    {"Relay", 1, 0},
    {"Relay 1", 2, 10},
    {"Relay 2", 2, 10},
};

} // namespace

const SectionInfo &SectionInfoOf(int index)
{
    return kSections[index];
}

int SectionIndex(const std::string &name)
{
    for (int i = 0; i < kSectionCount; ++i)
        if (name == kSections[i].name)
            return i;
    return -1;
}

} // namespace gsm
