/*
 * Turns a station's report on one port into the words and the colour role of its tile in the
 * Production window, and gives each role a colour pair for a light or a dark palette. DescribeTile
 * picks a text and a TileRole from the port state; for a failure it asks failure(), which joins
 * the transfer's own message to the step where it stopped. ColoursOf looks its pair up in a fixed
 * table by role, and ContrastRatio, built on luminance, measures a pair by the WCAG formula.
 */
#include "porttiles.h"

#include <QCoreApplication>

#include <cmath>

namespace gsm {

namespace {

using station::PortState;

// The transfer's own message with the step it ended at: "no answer after block 7".
QString failure(const station::PortReport &report)
{
    // A failure that brings no text of its own reads as "no answer".
    const QString text = report.text.isEmpty()
                             ? QCoreApplication::translate("gsm::ProductionWindow", "no answer")
                             : report.text;
    switch (report.failedAt) {
    case TransferStep::Identifying:
        return QCoreApplication::translate("gsm::ProductionWindow", "%1 at identification")
            .arg(text);
    case TransferStep::Writing:
        // blocksWritten counts the blocks done before the failure: with 7 the text reads "after
        // block 7", and with 0 it was the first block that failed.
        return report.blocksWritten > 0
                   ? QCoreApplication::translate("gsm::ProductionWindow", "%1 after block %2")
                         .arg(text)
                         .arg(report.blocksWritten)
                   : QCoreApplication::translate("gsm::ProductionWindow", "%1 at the first block")
                         .arg(text);
    case TransferStep::Reading:
        return QCoreApplication::translate("gsm::ProductionWindow", "%1 while reading back")
            .arg(text);
    // These steps name no point of failure, so the message stands alone.
    case TransferStep::NothingSent:
    case TransferStep::ImageReceived:
    case TransferStep::Verified:
        break;
    }
    return text;
}

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        // Converts one sRGB channel in 0..1 to linear light; for 0.5 this gives ((0.5 + 0.055) /
        // 1.055)^2.4 ≈ 0.214.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

TileView DescribeTile(const station::PortReport &report)
{
    switch (report.state) {
    case PortState::Waiting:
        return {QCoreApplication::translate("gsm::ProductionWindow", "Waiting for a unit"),
                TileRole::Idle};
    case PortState::Programming:
        return {QCoreApplication::translate("gsm::ProductionWindow", "Programming %1 %")
                    .arg(report.percent),
                TileRole::Busy};
    case PortState::Done:
        return {QCoreApplication::translate("gsm::ProductionWindow", "Done: remove the unit"),
                TileRole::Good};
    case PortState::Failed:
        return {QCoreApplication::translate("gsm::ProductionWindow", "Failed: %1: remove the unit")
                    .arg(failure(report)),
                TileRole::Bad};
    case PortState::DeviceMissing:
        return {QCoreApplication::translate("gsm::ProductionWindow",
                                            "Device missing: plug the adapter in"),
                TileRole::Missing};
    case PortState::NoRowsLeft:
        return {
            QCoreApplication::translate("gsm::ProductionWindow", "No rows left in the units table"),
            TileRole::Idle};
    // Stopped, and any value the switch does not list, ends on the "Stopped" text below.
    case PortState::Stopped:
        break;
    }
    return {QCoreApplication::translate("gsm::ProductionWindow", "Stopped"), TileRole::Idle};
}

QString TileRowText(int row)
{
    // A row of 0 or below means the unit has no row in a table, so the line stays blank.
    return row > 0 ? QCoreApplication::translate("gsm::ProductionWindow", "Row %1").arg(row)
                   : QString();
}

QString TileCountText(int done, int failed)
{
    return QCoreApplication::translate("gsm::ProductionWindow", "Programmed: %1   Failed: %2")
        .arg(done)
        .arg(failed);
}

TileColours ColoursOf(TileRole role, bool darkPalette)
{
    struct Pair
    {
        QRgb lightBackground, lightText, darkBackground, darkText;
    };
    // Written as 0xRRGGBB without alpha: QColor built from a QRgb ignores alpha and is opaque.
    static constexpr Pair kPairs[] = {
        {0xe6e6e6, 0x1a1a1a, 0x383838, 0xf0f0f0}, // Idle: grey
        {0xcfe2ff, 0x0a2a5c, 0x12345e, 0xe3eeff}, // Busy: blue
        {0xc9efc9, 0x0c3d10, 0x144a1a, 0xdcffdc}, // Good: green
        {0xffd2d2, 0x5e0a0a, 0x6a1414, 0xffe3e3}, // Bad: red
        {0xffe8a8, 0x4a3300, 0x5a4200, 0xfff1c8}, // Missing: amber
    };
    // The table follows TileRole's order, so the role's number is its row; a role added to the
    // enum needs its row at the same place.
    const Pair &p = kPairs[int(role)];
    return darkPalette ? TileColours{QColor(p.darkBackground), QColor(p.darkText)}
                       : TileColours{QColor(p.lightBackground), QColor(p.lightText)};
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Adding 0.05 to both sides keeps a colour against itself at 1 and caps the ratio: white on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace gsm
