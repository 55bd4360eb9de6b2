#pragma once

#include "transfersink.h"

#include <QStringList>

// Keeps every report of a transfer as one line, in order, for comparison with what the
// progress window and the status bar would have shown.
class RecordingSink : public gsm::TransferSink
{
public:
    void setStatus(const QString &text, gsm::StatusColour colour) override
    {
        static const char *const names[] = {"normal", "blue", "red"};
        m_events << QStringLiteral("status %1: %2").arg(QLatin1String(names[int(colour)]), text);
    }
    void setProgressMaximum(int maximum) override
    {
        m_events << QStringLiteral("max %1").arg(maximum);
    }
    void setProgressPosition(int position) override
    {
        m_events << QStringLiteral("pos %1").arg(position);
        m_position = position;
    }
    void setFirmwareText(const QString &text) override
    {
        m_events << QStringLiteral("firmware '%1'").arg(text);
        m_firmware = text;
    }

    QStringList statuses() const { return m_events.filter(QStringLiteral("status ")); }

    QStringList m_events;
    QString m_firmware;
    int m_position = -1;
};
