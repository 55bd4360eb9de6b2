#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace gsm {

namespace {

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

QString TranslationsFolder()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString installedFolder = here.filePath(QStringLiteral("../share/gsmprog/translations"));
    if (QDir(installedFolder).exists())
        return QDir::cleanPath(installedFolder);
    return here.filePath(QStringLiteral("translations"));
}

bool InstallTranslations(const QLocale &locale, const QString &folder)
{
    for (auto &t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();

    auto load = [&locale](const QString &name, const QString &in) {
        auto translator = std::make_unique<QTranslator>();
        // QTranslator walks the locale's languages (LANGUAGE's list too) and their shorter
        // forms, and finds nothing for English, whose texts are the sources.
        if (!translator->load(locale, name, QStringLiteral("_"), in))
            return false;
        QCoreApplication::installTranslator(translator.get());
        installed().push_back(std::move(translator));
        return true;
    };
    const bool ours = load(QStringLiteral("gsmprog"), folder);
    // Only with ours: a window half in English and half in another language reads worse than
    // one in English.
    if (ours)
        load(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return ours;
}

} // namespace gsm
