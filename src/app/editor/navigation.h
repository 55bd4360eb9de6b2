#pragma once

// Which content area and page each node of the navigation tree brings to the front, and which
// node a page belongs to. The tree's nodes are the sections of sections.h, known by their
// index in that table.

#include "sections.h"

#include <string>

namespace gsm {

enum class Area { Panel1, Panel2, Panel3, Panel4, PageControlInput, PageControlRele };

// The content area that every area fills, in pixels.
constexpr int kAreaWidth = 362;
constexpr int kAreaHeight = 458;

constexpr int kNodeCount = kSectionCount;
constexpr int kAreaCount = 6;

struct NodeTarget
{
    Area area = Area::Panel1;
    int page = -1; // page of a page control, -1 for a panel
};

// Node index 0..12; an index outside that range gives nothing (false).
bool NodeTargetOf(int node, NodeTarget &target);

// The node that the page `page` of a page control belongs to, -1 for a panel or a bad page.
int NodeOfPage(Area area, int page);

const char *AreaName(Area area);

// The area that shows the controls of a navigation section (a node text); false for a text
// that names no node.
bool AreaOfSection(const std::string &section, Area &area);

} // namespace gsm
