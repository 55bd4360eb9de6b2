/*
 * Maps navigation nodes to the area and page they show through kTargets, indexed by node, and maps
 * pages back to nodes through the section functions; several nodes share one area or page, e.g.
 * nodes 0 and 1 both show Panel1.
 */
#include "navigation.h"

namespace gsm {

namespace {

// By section, in the order of the section table.
constexpr NodeTarget kTargets[kNodeCount] = {
    {Area::Panel1, -1},          {Area::Panel1, -1},          {Area::Panel2, -1},
    {Area::Panel4, -1},          {Area::Panel3, -1},          {Area::PageControlInput, 0},
    {Area::PageControlInput, 0}, {Area::PageControlInput, 1}, {Area::PageControlInput, 2},
    {Area::PageControlInput, 3}, {Area::PageControlRele, 0},  {Area::PageControlRele, 0},
    {Area::PageControlRele, 1},
};

} // namespace

bool NodeTargetOf(int node, NodeTarget &target)
{
    // Bounds check before indexing; target is left untouched on false.
    if (node < 0 || node >= kNodeCount)
        return false;
    target = kTargets[node];
    return true;
}

int NodeOfPage(Area area, int page)
{
    // Input pages 0 to 3 and relay pages 0 to 1 have nodes; any other page gives -1.
    if (area == Area::PageControlInput && page >= 0 && page < 4)
        return static_cast<int>(InputSection(page));
    if (area == Area::PageControlRele && page >= 0 && page < 2)
        return static_cast<int>(RelaySection(page));
    return -1;
}

const char *AreaName(Area area)
{
    static const char *const names[kAreaCount] = {"Panel1", "Panel2",           "Panel3",
                                                  "Panel4", "PageControlInput", "PageControlRele"};
    // Indexed by the enum's value, so this order must match the declaration of Area.
    return names[static_cast<int>(area)];
}

bool AreaOfSection(const std::string &section, Area &area)
{
    const int node = SectionIndex(section);
    // A text that SectionIndex does not know gives a negative index; area then stays as it was.
    if (node < 0)
        return false;
    area = kTargets[node].area;
    return true;
}

} // namespace gsm
