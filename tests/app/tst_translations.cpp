// The translations: complete, with the source's arguments, up to date with the sources, and
// loaded for the desktop's language.

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace gsm;

namespace {

// One message of a .ts file as readTs collects it, with the name of the context it stands in
// copied into it so that messages can be compared across files.
struct Message
{
    QString context;
    QString source;
    QString type;             // unfinished, obsolete, vanished: none may stay
    QStringList translations; // one, or one for each plural form
    // Taken from the message's numerus="yes" attribute. When set, the texts come from the
    // numerusform children, one for each plural form, and not from the translation element's own
    // text.
    bool numerus = false;
};

// Reads the whole file in one pass, keeping the last context name seen. A message is appended only
// at its end tag, after its source and translations are filled in. An unreadable file or bad XML
// stops the whole test run through qFatal, so no test ever sees a partial list.
QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> out;
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A context's name comes before its messages, so every message after it gets this name
            // until the next context starts.
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message"))
                m = Message{context,
                            {},
                            {},
                            {},
                            xml.attributes().value(QLatin1String("numerus")) ==
                                QLatin1String("yes")};
            else if (name == QLatin1String("source"))
                m.source = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                // The type attribute is read before any text, because readElementText moves past
                // the element.
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                // For plural messages the translation element is left open, so the loop meets its
                // numerusform children next. Reading its text here would run into those child
                // elements instead.
                if (!m.numerus)
                    m.translations << xml.readElementText();
            } else if (name == QLatin1String("numerusform"))
                m.translations << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A message without a source or translation is still appended, with empty fields, so
            // complete() reports it instead of missing it.
            out << m;
        }
    }
    // The loop also ends on a parse error, since atEnd() is then true, so the error has to be
    // checked here.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return out;
}

// The %1... and %n a text takes, each once however often it stands.
QSet<QString> arguments(const QString &text)
{
    // Matches %1, %12 and %n. For example, "Relay %1 of %2, %1" gives {"%1", "%2"}, so order and
    // repeats do not matter, but a dropped or added argument does.
    static const QRegularExpression argument(QStringLiteral("%(\\d+|n)"));
    QSet<QString> out;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

// Lists every gsmprog_*.ts in the source tree's translations folder. An empty list is fatal, so
// the tests cannot pass with nothing to check.
QStringList tsFiles()
{
    const QDir folder(
        QDir(QStringLiteral(GSMPROG_SOURCE_DIR)).filePath(QStringLiteral("translations")));
    QStringList out;
    for (const QString &name : folder.entryList({QStringLiteral("gsmprog_*.ts")}, QDir::Files))
        out << folder.filePath(name);
    if (out.isEmpty())
        qFatal("no translations in %s", qPrintable(folder.path()));
    return out;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
    void upToDateWithTheSources();
    void loadedForTheLanguage_data();
    void loadedForTheLanguage();
};

// One row per translation file, named by its file name, so a failure names the language.
void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : tsFiles())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

// Every text translated, none left over from texts gone, with the source's arguments, its
// blanks at the ends (group titles), its key after a tab and a mnemonic where it has one.
void TestTranslations::complete()
{
    QFETCH(QString, path);
    const QList<Message> messages = readTs(path);
    QVERIFY(!messages.isEmpty());
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        // An empty type means the translation is finished and current. Anything else fails, and
        // the message names the type.
        QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + m.type));
        QVERIFY2(!m.translations.isEmpty(), qPrintable(where));
        for (const QString &t : m.translations) {
            QVERIFY2(!t.isEmpty(), qPrintable(where + QStringLiteral(" is empty")));
            // Compares sets, so "%2 of %1" is accepted for "%1 of %2", but a lost %n is not.
            QVERIFY2(arguments(t) == arguments(m.source),
                     qPrintable(where + QStringLiteral(" has other arguments: ") + t));
            QVERIFY2(t.startsWith(QLatin1Char(' ')) == m.source.startsWith(QLatin1Char(' ')) &&
                         t.endsWith(QLatin1Char(' ')) == m.source.endsWith(QLatin1Char(' ')),
                     qPrintable(where + QStringLiteral(" has other blanks: ") + t));
            // Everything after the first tab must match exactly. For "&Open\tCtrl+O" the
            // translation must end in "\tCtrl+O". Texts without a tab give empty strings on both
            // sides and pass.
            QCOMPARE(t.section(QLatin1Char('\t'), 1), m.source.section(QLatin1Char('\t'), 1));
            // Only checks whether a mnemonic is present, not which letter it marks.
            QVERIFY2(t.contains(QLatin1Char('&')) == m.source.contains(QLatin1Char('&')),
                     qPrintable(where + QStringLiteral(" mnemonic: ") + t));
        }
    }
}

// lupdate over the sources finds the same texts as the files hold: a text added to the window
// and not to the translations fails here.
void TestTranslations::upToDateWithTheSources()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    // Without locations the fresh file holds only contexts and texts, which is all the comparison
    // below uses.
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"),
                     QStringLiteral("none")};
    for (const char *folder : {"src/app", "src/config", "src/sheet", "src/text", "src/protocol",
                               "src/files", "src/ports", "src/document"})
        args << QDir(QStringLiteral(GSMPROG_SOURCE_DIR)).filePath(QString::fromLatin1(folder));
    args << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(GSMPROG_LUPDATE), args);
    // lupdate gets up to 60 seconds. Its standard error becomes the failure message.
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    // Joins the context and source with the 0x1f unit separator, so "a" + "bc" and "ab" + "c" give
    // different keys.
    auto keys = [](const QList<Message> &messages) {
        QSet<QString> out;
        for (const Message &m : messages)
            out << m.context + QLatin1Char('\x1f') + m.source;
        return out;
    };
    const QSet<QString> sources = keys(readTs(fresh));
    // Guards against lupdate finding almost nothing, for example when the source folders are
    // wrong.
    QVERIFY(sources.size() > 100);
    for (const QString &path : tsFiles()) {
        const QSet<QString> held = keys(readTs(path));
        // Checked in both directions: a text in the sources but missing from a file fails here,
        // and a text kept in a file after leaving the sources fails in the next check.
        QVERIFY2((sources - held).isEmpty(),
                 qPrintable(QFileInfo(path).fileName() + QStringLiteral(" lacks: ") +
                            QStringList((sources - held).values()).join(QStringLiteral(" | "))));
        QVERIFY2((held - sources).isEmpty(),
                 qPrintable(QFileInfo(path).fileName() + QStringLiteral(" has texts gone: ") +
                            QStringList((held - sources).values()).join(QStringLiteral(" | "))));
    }
}

void TestTranslations::loadedForTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("cancel"); // Qt's own text, on its dialogs' buttons
    QTest::newRow("German") << "de_DE" << true << "&Datei"
                            << "Abbrechen";
    QTest::newRow("Austrian German") << "de_AT" << true << "&Datei"
                                     << "Abbrechen";
    QTest::newRow("Polish") << "pl_PL" << true << "&Plik"
                            << "Anuluj";
    QTest::newRow("Russian") << "ru_RU" << true << u8"&Файл" << u8"Отмена";
    QTest::newRow("Ukrainian") << "uk_UA" << true << u8"&Файл" << u8"Скасувати";
    QTest::newRow("English") << "en_US" << false << "&File"
                             << "Cancel";
    // Qt has French, the window not: all English rather than half and half.
    QTest::newRow("French, not translated") << "fr_FR" << false << "&File"
                                            << "Cancel";
    // The C locale has no translation, so InstallTranslations must report false and English must
    // stay.
    QTest::newRow("C") << "C" << false << "&File"
                       << "Cancel";
}

void TestTranslations::loadedForTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, found);
    QFETCH(QString, menu);
    QFETCH(QString, cancel);
    // Returns whether the program's own tables were found for the locale. French gives false even
    // though Qt ships French, and the Qt texts below must then stay English too.
    QCOMPARE(InstallTranslations(QLocale(locale), QStringLiteral(GSMPROG_TRANSLATIONS)), found);
    QCOMPARE(QCoreApplication::translate("gsm::MainWindow", "&File"), menu);
    // A context from Qt's own tables, which checks that Qt's texts are switched along with the
    // program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    // The tables without Qt are found in their own contexts.
    if (found)
        QVERIFY(QCoreApplication::translate("Sections", "Relay 1") != QLatin1String("Relay 1"));
    // Switching back leaves nothing of the language before.
    QVERIFY(!InstallTranslations(QLocale::c(), QStringLiteral(GSMPROG_TRANSLATIONS)));
    // After switching to C, the source text comes back, so no table from the language before is
    // still installed.
    QCOMPARE(QCoreApplication::translate("gsm::MainWindow", "&File"), QStringLiteral("&File"));
}

// A GUI-less main is enough, since only QCoreApplication::translate is called.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
