#pragma once

// Every EditorState member by the name of its control, with its kind, its domain and the
// section (navigation node) and caption under which the window shows it. The window binds
// its controls through this table, and the tools print and compare configurations with it.

#include "editorstate.h"
#include "sections.h"

#include <functional>
#include <string>
#include <vector>

namespace gsm {

enum class MemberKind { Text, Checked, Choice, Position };

struct EditorMember
{
    std::string name; // control name; for a radio group "RadioGroup..." with its buttons below
    MemberKind kind = MemberKind::Text;
    std::string section; // the navigation node whose area holds the control
    std::string caption; // the caption or label the window shows beside the control

    // Text: maximum length and the drop-down's items (none for a masked edit)
    int maxLength = 0;
    std::vector<std::string> items;
    // Position: range and step
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    // Choice: the radio buttons' names and captions, in the order of the enumeration
    std::vector<std::string> buttons;
    std::vector<std::string> buttonCaptions;

    // Text members read and write text; the others an integer (0/1, the choice's index, the
    // position).
    std::function<std::string(const EditorState &)> text;
    std::function<void(EditorState &, const std::string &)> setText;
    std::function<int(const EditorState &)> value;
    std::function<void(EditorState &, int)> setValue;
};

// In the navigation tree's order, and within a section from top to bottom.
const std::vector<EditorMember> &editorMembers();

const EditorMember *findMember(const std::string &name);

} // namespace gsm
