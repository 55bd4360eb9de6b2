#pragma once

// What a PDF says, through poppler-utils (scripts/deps.sh installs them): its text, as
// pdftotext extracts it, and its page count and paper, as pdfinfo reports them.

#include <QProcess>
#include <QString>
#include <QStringList>

struct PdfFacts
{
    QString error; // empty when the tools ran
    QString text;  // every run of blanks and line ends made one space
    int pages = 0;
    QString pageSize; // "595 x 842 pts (A4)", "612 x 792 pts (letter)"
};

inline QString RunPoppler(const QString &tool, const QStringList &arguments, QString &error)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForStarted(30000)) {
        error = tool + QStringLiteral(" is missing: run scripts/deps.sh (poppler-utils)");
        return {};
    }
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        error =
            tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline PdfFacts ReadPdf(const QString &path)
{
    PdfFacts facts;
    facts.text = RunPoppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, facts.error)
                     .simplified();
    if (!facts.error.isEmpty())
        return facts;
    const QString info = RunPoppler(QStringLiteral("pdfinfo"), {path}, facts.error);
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.startsWith(QLatin1String("Pages:")))
            facts.pages = value.toInt();
        else if (line.startsWith(QLatin1String("Page size:")))
            facts.pageSize = value;
    }
    return facts;
}
