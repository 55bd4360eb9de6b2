// Whole transfers over a real pseudo-terminal against the simulated controller.

#include "framing.h"
#include "layout.h"
#include "protocol.h"
#include "ptysimulator.h"
#include "recordingsink.h"
#include "serialport.h"
#include "simulatedcontroller.h"
#include "transfer.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace gsm;

Q_DECLARE_METATYPE(gsm::sim::Options)
Q_DECLARE_METATYPE(gsm::TransferKind)
Q_DECLARE_METATYPE(gsm::TransferStep)

namespace {

// An image whose byte i is i: every block differs, so a shifted block cannot pass.
ImageBuffer countingImage()
{
    ImageBuffer b;
    for (std::size_t i = 0; i < kImageSize; ++i)
        b[i] = static_cast<std::uint8_t>(i);
    b[layout::kStateFlagsByte] = 0x00;
    return b;
}

// The frame text of a message, built with Qt's own hex conversion.
QByteArray frameOf(QByteArray message)
{
    message.append(char(CheckByte(reinterpret_cast<const std::uint8_t *>(message.constData()),
                                  static_cast<std::size_t>(message.size()))));
    return message.toHex().toUpper() + '\r';
}

QByteArray blockFrame(const ImageBuffer &image, int address, int length)
{
    QByteArray m;
    m.append(char(0x11)).append(char(address)).append(char(length));
    m.append(reinterpret_cast<const char *>(image.data()) + address, length);
    return frameOf(m);
}

const QByteArray kWake("PROG\r");
const QByteArray kVersionRequest("20E0\r");
const QByteArray kReadRequest("010000FF\r");

QByteArray programTraffic(const ImageBuffer &image)
{
    QByteArray t = kWake + kVersionRequest;
    for (int a = 0; a < 255; a += 15)
        t += blockFrame(image, a, 15);
    return t + blockFrame(image, 255, 1) + kReadRequest;
}

sim::Options options(void (*tweak)(sim::Options &) = nullptr)
{
    sim::Options o;
    if (tweak)
        tweak(o);
    return o;
}

// One simulated controller with a port opened on it under the name COM2.
struct Bench
{
    explicit Bench(const sim::Options &o, const ImageBuffer &controllerImage = ImageBuffer())
        : simulator(o, controllerImage)
    {
        opened = StartSimulatorAsCom2(simulator);
        port.setPortName(QStringLiteral("COM2"));
        opened = opened && port.open();
    }
    ~Bench()
    {
        port.close();
        simulator.stop();
        qunsetenv("GSMPROG_COM2");
    }

    sim::PtySimulator simulator;
    SerialPort port;
    RecordingSink sink;
    bool opened = false;
};

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    void programTrafficAndReports()
    {
        Bench b(options());
        QVERIFY(b.opened);
        ImageBuffer main = countingImage();
        const TransferOutcome outcome = RunTransfer(TransferKind::Program, &b.port, main, b.sink);
        QCOMPARE(outcome.text, QStringLiteral("Programming completed successfully"));
        QVERIFY(outcome.success);
        QCOMPARE(outcome.colour, StatusColour::Blue);
        QCOMPARE(outcome.step, TransferStep::Verified);
        QCOMPARE(outcome.blocksWritten, 18);

        const QByteArray traffic = QByteArray::fromStdString(b.simulator.received());
        QCOMPARE(traffic, programTraffic(main));
        QVERIFY(traffic.endsWith("11FF01FFF0\r" + kReadRequest)); // last block: 11 characters
        QCOMPARE(b.simulator.image(), main);

        QStringList expected = {
            "status normal: Identification...", "firmware ' '", "firmware 'V 01.04'",
            "status normal: Programming...",    "pos 0",        "max 256"};
        for (int a = 15; a <= 255; a += 15)
            expected << QStringLiteral("pos %1").arg(a);
        expected << "pos 256"
                 << "status normal: Reading configuration..."
                 << "pos 0"
                 << "max 256"
                 << "pos 256"
                 << "status blue: Programming completed successfully";
        QCOMPARE(b.sink.m_events, expected);
    }

    void readAndCompareTraffic_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("final");
        QTest::newRow("read") << TransferKind::Read << "Reading..."
                              << "status blue: Reading completed successfully";
        QTest::newRow("compare")
            << TransferKind::Compare << "Reading configuration..."
            << "status blue: ZARIN64 configuration are conform current configuration";
    }
    void readAndCompareTraffic()
    {
        QFETCH(TransferKind, kind);
        QFETCH(QString, step);
        QFETCH(QString, final);
        const ImageBuffer controller = countingImage();
        Bench b(options(), controller);
        QVERIFY(b.opened);
        ImageBuffer main = countingImage();
        main[kCheckSlot] = 0x12;
        const TransferOutcome outcome = RunTransfer(kind, &b.port, main, b.sink);
        QVERIFY(outcome.success);
        QCOMPARE(QByteArray::fromStdString(b.simulator.received()),
                 kWake + kVersionRequest + kReadRequest);
        const QStringList expected = {"status normal: Identification...",
                                      "firmware ' '",
                                      "firmware 'V 01.04'",
                                      "status normal: " + step,
                                      "pos 0",
                                      "max 256",
                                      "pos 256",
                                      final};
        QCOMPARE(b.sink.m_events, expected);
        QCOMPARE(outcome.step,
                 kind == TransferKind::Read ? TransferStep::ImageReceived : TransferStep::Verified);
        QCOMPARE(outcome.firmware, QStringLiteral("01.04"));
        // Read's image is a buffer of its own, whose check slot nobody wrote.
        QCOMPARE(int(outcome.controllerImage[kCheckSlot]), 0xFF);
        QCOMPARE(outcome.controllerImage, controller);
        QCOMPARE(int(main[kCheckSlot]), 0x12); // the image given is never written
    }

    void readReturnsTheControllersImage()
    {
        ImageBuffer controller = countingImage();
        controller[layout::kStateFlagsByte] = 0x05; // a Read keeps what the controller holds
        Bench b(options(), controller);
        QVERIFY(b.opened);
        ImageBuffer main;
        main[0] = 0x00;
        const TransferOutcome outcome = RunTransfer(TransferKind::Read, &b.port, main, b.sink);
        QVERIFY(outcome.success);
        QCOMPARE(outcome.controllerImage.bytes, controller.bytes);
        QCOMPARE(int(main[0]), 0x00);
    }

    void failures_data()
    {
        QTest::addColumn<sim::Options>("sim");
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("traffic"); // empty: not checked
        QTest::addColumn<TransferStep>("step");  // where the transfer ended
        QTest::addColumn<int>("blocksWritten");

        const QString notFound = "ZARIN64 not found on COM2";
        const QString transmit = "Data transmitting error";
        const QByteArray thrice = kWake + kVersionRequest + kVersionRequest + kVersionRequest;
        const auto P = TransferKind::Program, R = TransferKind::Read, C = TransferKind::Compare;
        using S = TransferStep;

        QTest::newRow("no controller: wake-up and three version requests")
            << options([](sim::Options &o) { o.silent = true; }) << P << notFound << " " << thrice
            << S::Identifying << 0;
        QTest::newRow("version reply one character short, every attempt")
            << options([](sim::Options &o) { o.shortReplies = sim::kVersionReply; }) << R
            << notFound << " " << thrice << S::Identifying << 0;
        QTest::newRow("version reply of 15 characters without its carriage return")
            << options([](sim::Options &o) { o.badEnd = sim::kVersionReply; }) << P << notFound
            << " " << kWake + kVersionRequest << S::Identifying << 0;
        QTest::newRow("version reply with a wrong check byte: no second attempt")
            << options([](sim::Options &o) { o.wrongCheck = sim::kVersionReply; }) << C << notFound
            << " " << kWake + kVersionRequest << S::Identifying << 0;
        QTest::newRow("version reply with another command byte")
            << options([](sim::Options &o) { o.wrongCommand = sim::kVersionReply; }) << P
            << notFound << " " << kWake + kVersionRequest << S::Identifying << 0;
        QTest::newRow("unsupported version: nothing written")
            << options([](sim::Options &o) { o.version = "01.05"; }) << P
            << "Version V 01.05 are not supported"
            << "V 01.05" << kWake + kVersionRequest << S::Identifying << 0;
        QTest::newRow("four-character version ended by a zero byte")
            << options([](sim::Options &o) { o.version = "1.04"; }) << C
            << "Version V 1.04 are not supported"
            << "V 1.04" << kWake + kVersionRequest << S::Identifying << 0;
        QTest::newRow("block reply short, every attempt")
            << options([](sim::Options &o) { o.shortReplies = sim::kWriteReply; }) << P << transmit
            << "V 01.04" << QByteArray() << S::Writing << 0;
        QTest::newRow("block reply without its carriage return")
            << options([](sim::Options &o) { o.badEnd = sim::kWriteReply; }) << P << transmit
            << "V 01.04" << QByteArray() << S::Writing << 0;
        QTest::newRow("block reply with a wrong check byte")
            << options([](sim::Options &o) { o.wrongCheck = sim::kWriteReply; }) << P << transmit
            << "V 01.04" << QByteArray() << S::Writing << 0;
        QTest::newRow("block reply with another command byte")
            << options([](sim::Options &o) { o.wrongCommand = sim::kWriteReply; }) << P << transmit
            << "V 01.04" << QByteArray() << S::Writing << 0;
        QTest::newRow("block 3 reports status 01")
            << options([](sim::Options &o) { o.blockStatusAt = 3; }) << P << transmit << "V 01.04"
            << QByteArray() << S::Writing << 3;
        QTest::newRow("block 0 echoes another address")
            << options([](sim::Options &o) { o.echoErrorAt = 0; }) << P << transmit << "V 01.04"
            << QByteArray() << S::Writing << 0;
        QTest::newRow("image reply short, every attempt")
            << options([](sim::Options &o) { o.shortReplies = sim::kReadReply; }) << R << transmit
            << "V 01.04"
            << thrice.left(kWake.size() + kVersionRequest.size()) + kReadRequest + kReadRequest +
                   kReadRequest
            << S::Reading << 0;
        QTest::newRow("image reply without its carriage return")
            << options([](sim::Options &o) { o.badEnd = sim::kReadReply; }) << R << transmit
            << "V 01.04" << kWake + kVersionRequest + kReadRequest << S::Reading << 0;
        QTest::newRow("image reply with a wrong check byte: no second attempt")
            << options([](sim::Options &o) { o.wrongCheck = sim::kReadReply; }) << R << transmit
            << "V 01.04" << kWake + kVersionRequest + kReadRequest << S::Reading << 0;
        QTest::newRow("image reply with another command byte")
            << options([](sim::Options &o) { o.wrongCommand = sim::kReadReply; }) << C << transmit
            << "V 01.04" << QByteArray() << S::Reading << 0;
        QTest::newRow("program: bit 3 of byte 169 differs")
            << options([](sim::Options &o) { o.stateFlags = 0x08; }) << P << "Programming error"
            << "V 01.04" << QByteArray() << S::ImageReceived << 18;
        QTest::newRow("compare: bit 3 of byte 169 differs")
            << options([](sim::Options &o) { o.stateFlags = 0x08; }) << C
            << "ZARIN64 configuration are not conform current configuration"
            << "V 01.04" << QByteArray() << S::ImageReceived << 0;
    }
    void failures()
    {
        QFETCH(sim::Options, sim);
        QFETCH(TransferKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, traffic);
        QFETCH(TransferStep, step);
        QFETCH(int, blocksWritten);

        // For Compare the controller holds exactly the main image, so only a fault differs.
        ImageBuffer original = countingImage();
        original[kCheckSlot] = 0x34;
        Bench b(sim, kind == TransferKind::Compare ? original : ImageBuffer());
        QVERIFY(b.opened);
        ImageBuffer main = original;
        const TransferOutcome outcome = RunTransfer(kind, &b.port, main, b.sink);
        QCOMPARE(outcome.text, text);
        QCOMPARE(outcome.colour, StatusColour::Red);
        QVERIFY(!outcome.success);
        QCOMPARE(b.sink.statuses().last(), "status red: " + text);
        QCOMPARE(b.sink.m_firmware, firmware);
        QCOMPARE(outcome.step, step);
        QCOMPARE(outcome.blocksWritten, blocksWritten);
        // The version comes with the step, not out of the firmware panel's text.
        QCOMPARE(outcome.firmware, firmware.mid(2));
        QCOMPARE(outcome.imageReceived(), step >= TransferStep::ImageReceived);
        QCOMPARE(main.bytes, original.bytes); // the given buffer, check slot included, is kept
        if (!traffic.isEmpty())
            QCOMPARE(QByteArray::fromStdString(b.simulator.received()), traffic);
    }

    // A write that fails stops at once: the progress stays at the last acknowledged block and
    // no later block is sent.
    void failedBlockStopsTheWrite()
    {
        Bench b(options([](sim::Options &o) { o.blockStatusAt = 3; }));
        QVERIFY(b.opened);
        ImageBuffer main = countingImage();
        RunTransfer(TransferKind::Program, &b.port, main, b.sink);
        QCOMPARE(b.sink.m_position, 45);
        QByteArray expected = kWake + kVersionRequest;
        for (int a = 0; a <= 45; a += 15)
            expected += blockFrame(main, a, 15);
        QCOMPARE(QByteArray::fromStdString(b.simulator.received()), expected);
    }

    void retries_data()
    {
        QTest::addColumn<sim::Options>("sim");
        QTest::addColumn<int>("versionRequests");
        QTest::newRow("two short version replies, then a whole one")
            << options([](sim::Options &o) {
                   o.shortReplies = sim::kVersionReply;
                   o.shortCount = 2;
               })
            << 3;
        QTest::newRow("first two requests unanswered")
            << options([](sim::Options &o) { o.ignoreFirst = 2; }) << 3;
        QTest::newRow("one short version reply") << options([](sim::Options &o) {
            o.shortReplies = sim::kVersionReply;
            o.shortCount = 1;
        }) << 2;
    }
    void retries()
    {
        QFETCH(sim::Options, sim);
        QFETCH(int, versionRequests);
        Bench b(sim);
        QVERIFY(b.opened);
        ImageBuffer main = countingImage();
        const TransferOutcome outcome = RunTransfer(TransferKind::Program, &b.port, main, b.sink);
        QCOMPARE(outcome.text, QStringLiteral("Programming completed successfully"));
        QCOMPARE(QByteArray::fromStdString(b.simulator.received()).count(kVersionRequest),
                 versionRequests);
    }

    void controllerFlagsIgnored_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("program") << TransferKind::Program << "Programming completed successfully";
        QTest::newRow("compare") << TransferKind::Compare
                                 << "ZARIN64 configuration are conform current configuration";
    }
    void controllerFlagsIgnored()
    {
        QFETCH(TransferKind, kind);
        QFETCH(QString, text);
        const ImageBuffer original = countingImage();
        Bench b(options([](sim::Options &o) { o.stateFlags = 0x07; }), original);
        QVERIFY(b.opened);
        ImageBuffer main = original;
        const TransferOutcome outcome = RunTransfer(kind, &b.port, main, b.sink);
        QCOMPARE(outcome.text, text);
        QVERIFY(outcome.success);
        QCOMPARE(int(main[layout::kStateFlagsByte]), 0x00); // the main buffer is not touched
        QCOMPARE(int(outcome.controllerImage[layout::kStateFlagsByte]), 0x00);
    }

    void junkAfterEveryReply()
    {
        Bench b(options([](sim::Options &o) { o.junk = true; }));
        QVERIFY(b.opened);
        ImageBuffer main = countingImage();
        QCOMPARE(RunTransfer(TransferKind::Program, &b.port, main, b.sink).text,
                 QStringLiteral("Programming completed successfully"));
        QVERIFY(QByteArray::fromStdString(b.simulator.sent()).contains(sim::kJunk));
    }

    void noControllerGivesUpAfterThreeReadTimeOuts()
    {
        Bench b(options([](sim::Options &o) { o.silent = true; }));
        QVERIFY(b.opened);
        ImageBuffer main;
        QElapsedTimer clock;
        clock.start();
        RunTransfer(TransferKind::Read, &b.port, main, b.sink);
        // Three read time-outs of 215 ms cannot end sooner; the upper bound only proves that
        // nothing hangs on a busy machine.
        QVERIFY2(clock.elapsed() >= 3 * ReadTimeoutMs(kVersionReplyChars) - 5,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    void portVanishes_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TransferStep>("step");
        QTest::addColumn<int>("blocksWritten");
        QTest::newRow("at the version request")
            << 1 << "ZARIN64 not found on COM2" << TransferStep::Identifying << 0;
        QTest::newRow("in the middle of the write")
            << 6 << "Data transmitting error" << TransferStep::Writing << 4;
        QTest::newRow("at the image read")
            << 20 << "Data transmitting error" << TransferStep::Reading << 18;
    }
    void portVanishes()
    {
        QFETCH(int, after);
        QFETCH(QString, text);
        QFETCH(TransferStep, step);
        QFETCH(int, blocksWritten);
        sim::Options o;
        o.vanishAfter = after;
        Bench b(o);
        QVERIFY(b.opened);
        ImageBuffer main = countingImage();
        QElapsedTimer clock;
        clock.start();
        const TransferOutcome outcome = RunTransfer(TransferKind::Program, &b.port, main, b.sink);
        QCOMPARE(outcome.text, text);
        QCOMPARE(outcome.step, step);
        QCOMPARE(outcome.blocksWritten, blocksWritten);
        QVERIFY(b.port.failed());
        QVERIFY(!b.port.errorString().isEmpty());
        // The next transfer tries to open the device again, finds it gone and says so without
        // waiting for replies.
        RecordingSink again;
        QCOMPARE(RunTransfer(TransferKind::Read, &b.port, main, again).text,
                 QStringLiteral("Com port not found"));
        QVERIFY(!b.port.isOpen());
        QVERIFY2(b.port.errorString().startsWith(QStringLiteral("Unable to open com port COM2")),
                 qPrintable(b.port.errorString()));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(b.simulator.vanished());
    }

    // A device that went away and came back (an adapter plugged in again) serves the next
    // transfer on the same port, without the port dialog.
    void vanishedDeviceIsOpenedAgain()
    {
        sim::Options o;
        o.vanishAfter = 1;
        Bench b(o);
        QVERIFY(b.opened);
        ImageBuffer main = countingImage();
        QVERIFY(!RunTransfer(TransferKind::Program, &b.port, main, b.sink).success);
        QVERIFY(b.simulator.vanished());

        sim::PtySimulator back(options(), ImageBuffer());
        QVERIFY(StartSimulatorAsCom2(back));
        RecordingSink sink;
        const TransferOutcome outcome = RunTransfer(TransferKind::Program, &b.port, main, sink);
        QCOMPARE(outcome.text, QStringLiteral("Programming completed successfully"));
        QVERIFY(b.port.isOpen());
        QCOMPARE(back.image(), main);
        b.port.close();
        back.stop();
    }

    // The line takes nothing for a while, as flow control or a stuck adapter does: that
    // transfer fails with a time-out that says so, and the next one on the same port object
    // succeeds once the line moves again.
    void stalledLineRecovers()
    {
        Bench b(options());
        QVERIFY(b.opened);
        b.simulator.holdOutput(true);
        ImageBuffer main = countingImage();
        const TransferOutcome stalled = RunTransfer(TransferKind::Program, &b.port, main, b.sink);
        QCOMPARE(stalled.text, QStringLiteral("ZARIN64 not found on COM2"));
        QVERIFY(b.port.failed());
        QVERIFY2(b.port.errorString().startsWith(
                     QStringLiteral("writing on COM2: the line stopped taking data")),
                 qPrintable(b.port.errorString()));
        QVERIFY(b.simulator.received().empty());

        b.simulator.holdOutput(false);
        RecordingSink sink;
        const TransferOutcome again = RunTransfer(TransferKind::Program, &b.port, main, sink);
        QCOMPARE(again.text, QStringLiteral("Programming completed successfully"));
        QVERIFY(!b.port.failed());
        QCOMPARE(b.simulator.image(), main);
        // Nothing of the stalled attempt reached the controller ahead of the new wake-up.
        QVERIFY(QByteArray::fromStdString(b.simulator.received()).startsWith(kWake));
    }

    void portClosed()
    {
        RecordingSink sink;
        ImageBuffer main = countingImage();
        const TransferOutcome outcome = RunTransfer(TransferKind::Compare, nullptr, main, sink);
        QCOMPARE(outcome.text, QStringLiteral("Com port not found"));
        QCOMPARE(outcome.step, TransferStep::NothingSent);
        QCOMPARE(sink.m_events, QStringList{"status red: Com port not found"});
        QCOMPARE(main, countingImage());
    }

    // A user may open and close the port many times; the simulator stays reachable.
    void simulatorSurvivesReopening()
    {
        Bench b(options(), countingImage());
        QVERIFY(b.opened);
        for (int i = 0; i < 5; ++i) {
            b.port.close();
            QVERIFY(b.port.open());
        }
        ImageBuffer main = countingImage();
        QVERIFY(RunTransfer(TransferKind::Compare, &b.port, main, b.sink).success);
    }

    void supportedVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");
        QTest::newRow("01.04") << "01.04" << true;
        QTest::newRow("01.09") << "01.09" << true;
        QTest::newRow("01.05") << "01.05" << false;
        QTest::newRow("1.04") << "1.04" << false;
        QTest::newRow("01.040") << "01.040" << false;
        QTest::newRow("empty") << "" << false;
    }
    void supportedVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, supported);
        QCOMPARE(IsSupportedVersion(version), supported);
    }
};

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
