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

enum class MemberKind {
    Text,     // a masked edit (no items) or an editable drop-down: the text as entered
    Time,     // a masked time edit: "HH:MM", or empty when not set
    Count,    // an editable drop-down of the numbers in its items: the number
    Checked,  // a check box: 0 or 1
    Choice,   // a radio group: the index of the chosen button
    Position, // a spin: its position
};

struct EditorMember
{
    std::string name; // control name; for a radio group "RadioGroup..." with its buttons below
    MemberKind kind = MemberKind::Text;
    std::string section; // the navigation node whose area holds the control
    std::string caption; // the caption or label the window shows beside the control

    // Text, Time, Count: maximum length of the typed text and the drop-down's items (none for a
    // masked edit)
    int maxLength = 0;
    std::vector<std::string> items;
    // Position and Count: range and step
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    // Choice: the radio buttons' names and captions, in the order of the enumeration
    std::vector<std::string> buttons;
    std::vector<std::string> buttonCaptions;

    // Text and Time members read and write text; the others an integer (0/1, the choice's index,
    // the count, the position).
    std::function<std::string(const EditorState &)> text;
    std::function<void(EditorState &, const std::string &)> setText;
    std::function<int(const EditorState &)> value;
    std::function<void(EditorState &, int)> setValue;

    bool holdsText() const { return kind == MemberKind::Text || kind == MemberKind::Time; }
};

// In the navigation tree's order, and within a section from top to bottom.
const std::vector<EditorMember> &editorMembers();

const EditorMember *findMember(const std::string &name);

} // namespace gsm
