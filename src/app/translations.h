#pragma once

// The window in the desktop's language: our own texts and Qt's (its dialogs' buttons).

#include <QLocale>
#include <QString>

namespace gsm {

// Where the compiled translations are: beside the executable in the build tree, under
// share/gsmprog/translations once installed.
QString TranslationsFolder();

// Installs the translators for `locale` on the application; false when none of ours exists
// for it (the window then stays in English). Translators installed before are removed first,
// so a test can switch languages.
bool InstallTranslations(const QLocale &locale = QLocale(),
                         const QString &folder = TranslationsFolder());

} // namespace gsm
