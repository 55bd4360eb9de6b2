#include "navigation.h"

#include "members.h"

namespace gsm {

namespace {

constexpr NodeInfo kNodes[kNodeCount] = {
    {0, -1, {Area::Panel1, -1}},         {1, 0, {Area::Panel1, -1}},
    {1, 0, {Area::Panel2, -1}},          {1, 0, {Area::Panel4, -1}},
    {1, 0, {Area::Panel3, -1}},          {1, 0, {Area::PageControlInput, 0}},
    {2, 5, {Area::PageControlInput, 0}}, {2, 5, {Area::PageControlInput, 1}},
    {2, 5, {Area::PageControlInput, 2}}, {2, 5, {Area::PageControlInput, 3}},
    {1, 0, {Area::PageControlRele, 0}},  {2, 10, {Area::PageControlRele, 0}},
    {2, 10, {Area::PageControlRele, 1}},
};

constexpr int kFirstInputNode = 6;
constexpr int kFirstRelayNode = 11;

} // namespace

bool NodeTargetOf(int node, NodeTarget &target)
{
    if (node < 0 || node >= kNodeCount)
        return false;
    target = kNodes[node].target;
    return true;
}

const NodeInfo &NodeInfoOf(int node)
{
    return kNodes[node];
}

int NodeOfPage(Area area, int page)
{
    if (area == Area::PageControlInput && page >= 0 && page < 4)
        return kFirstInputNode + page;
    if (area == Area::PageControlRele && page >= 0 && page < 2)
        return kFirstRelayNode + page;
    return -1;
}

const char *AreaName(Area area)
{
    static const char *const names[kAreaCount] = {"Panel1", "Panel2",           "Panel3",
                                                  "Panel4", "PageControlInput", "PageControlRele"};
    return names[static_cast<int>(area)];
}

bool AreaOfSection(const std::string &section, Area &area)
{
    for (int node = 0; node < kNodeCount; ++node) {
        if (section == kSectionNames[node]) {
            area = kNodes[node].target.area;
            return true;
        }
    }
    return false;
}

} // namespace gsm
