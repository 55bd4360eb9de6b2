#pragma once

// Ties the field rules to the window's controls, once per content area as it is built, by the
// controls' names. The rules then run for the user's changes and for the program's alike,
// because Qt's change signals fire for both.

#include "editorstate.h"
#include "navigation.h"

#include <array>

class QLineEdit;
class QRadioButton;
class QWidget;

namespace gsm {

class UpDown;

class FieldRules
{
public:
    // Wires the rules whose controls stand in this area.
    void attach(Area area, QWidget *root);

    // Enables the pulse-time edit and spin of relay index 0 or 1 exactly while "impulse" is
    // chosen. Runs on every click of the commutation buttons; the window also calls it after
    // showing a configuration, whether the choice changed or not. Nothing before the relay
    // pages exist.
    void applyPulseTime(int relay) const;

private:
    struct Commutation
    {
        QRadioButton *pulse = nullptr;
        QLineEdit *edit = nullptr;
        UpDown *spin = nullptr;
    };
    std::array<Commutation, kRelays> m_relays{};
};

} // namespace gsm
