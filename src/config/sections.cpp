/*
 * Holds the thirteen nodes of the navigation tree as one constant table. SectionInfoOf reads a
 * node by its index, and SectionIndex searches the table by the node's untranslated English text.
 */
#include "sections.h"
#include "translatable.h"

namespace gsm {

namespace {

// Each row gives a text, a level and a parent index. Parents 0, 5 and 10 are the root, the Sensors
// node and the Relay node, so the rows must stay in the order of the Section enum.
constexpr SectionInfo kSections[kSectionCount] = {
    {QT_TRANSLATE_NOOP("Sections", "GSM controller ZARIN64"), 0, -1},
    {QT_TRANSLATE_NOOP("Sections", "Main system parameters"), 1, 0},
    {QT_TRANSLATE_NOOP("Sections", "General SMS parameters"), 1, 0},
    {QT_TRANSLATE_NOOP("Sections", "Input [ARM]"), 1, 0},
    {QT_TRANSLATE_NOOP("Sections", "Power fault events"), 1, 0},
    {QT_TRANSLATE_NOOP("Sections", "Sensors"), 1, 0},
    {QT_TRANSLATE_NOOP("Sections", "Input 1"), 2, 5},
    {QT_TRANSLATE_NOOP("Sections", "Input 2"), 2, 5},
    {QT_TRANSLATE_NOOP("Sections", "Input 3"), 2, 5},
    {QT_TRANSLATE_NOOP("Sections", "Input 4"), 2, 5},
    {QT_TRANSLATE_NOOP("Sections", "Relay"), 1, 0},
    {QT_TRANSLATE_NOOP("Sections", "Relay 1"), 2, 10},
    {QT_TRANSLATE_NOOP("Sections", "Relay 2"), 2, 10},
};

} // namespace

const SectionInfo &SectionInfoOf(int index)
{
    // The index must lie in 0 to 12; no range is checked here.
    return kSections[index];
}

int SectionIndex(const std::string &name)
{
    // Compares against the untranslated texts, so a translated caption gives -1.
    for (int i = 0; i < kSectionCount; ++i)
        if (name == kSections[i].name)
            return i;
    return -1;
}

} // namespace gsm
