#pragma once

// The tables' section names and captions as a person reads them: in the language of the
// translator installed, English (the tables' own texts) where none is, as in the CLI.

#include "parameters.h"

#include <QString>

#include <string>

namespace gsm {

QString TranslatedSection(const char *name);

// A member table's caption: as it stands, or with its number as the %1 of its source text
// (Phone 2 from Phone %1).
QString TranslatedCaption(const std::string &caption);

// A value as the sheet shows it: the words of a check box, a commutation and a radio group in
// the translator's language; texts stored in the image as they are.
QString TranslatedValue(const Parameter &parameter, const ParameterValue &value);

} // namespace gsm
