// The batch tells what became of a unit from how far its transfer got, not from the status
// texts it showed on the way. This program is linked with RunTransfer wrapped (--wrap, see
// CMakeLists.txt): on request every transfer shows an extra status text before each of its
// own, as a new step text would, and the batch's results, summary and record must not change.

#include "batch.h"
#include "capturedrun.h"
#include "configfile.h"
#include "layout.h"
#include "recordlines.h"
#include "simulatedcontroller.h"
#include "testsupport.h"
#include "transfer.h"

#include <QtTest>

#include <atomic>

using namespace gsm;
using namespace gsm::cli;

Q_DECLARE_METATYPE(gsm::sim::Options)
Q_DECLARE_METATYPE(gsm::TransferKind)

namespace {

std::atomic<bool> g_extraTexts{false};
std::atomic<int> g_extraTextsShown{0}; // proves that the batch's transfers went through the wrap

// Passes every report on, with a status text in the step colour before each status.
class ChattySink : public TransferSink
{
public:
    explicit ChattySink(TransferSink &target) : m_target(target) {}

    void setStatus(const QString &text, StatusColour colour) override
    {
        ++g_extraTextsShown;
        m_target.setStatus(QStringLiteral("Waiting for the line..."), StatusColour::Normal);
        m_target.setStatus(text, colour);
    }
    void setProgressMaximum(int maximum) override { m_target.setProgressMaximum(maximum); }
    void setProgressPosition(int position) override { m_target.setProgressPosition(position); }
    void setFirmwareText(const QString &text) override { m_target.setFirmwareText(text); }

private:
    TransferSink &m_target;
};

} // namespace

// gsm::RunTransfer(TransferKind, SerialLink *, const ImageBuffer &, TransferSink &), by its
// linker name: the real one, and the one the batch calls in this program. C linkage only keeps
// the names as written; the calls stay C++ calls.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
extern "C" TransferOutcome
__real__ZN3gsm11RunTransferENS_12TransferKindEPNS_10SerialLinkERKNS_11ImageBufferERNS_12TransferSinkE(
    TransferKind kind, SerialLink *port, const ImageBuffer &image, TransferSink &sink);

extern "C" TransferOutcome
__wrap__ZN3gsm11RunTransferENS_12TransferKindEPNS_10SerialLinkERKNS_11ImageBufferERNS_12TransferSinkE(
    TransferKind kind, SerialLink *port, const ImageBuffer &image, TransferSink &sink)
{
    ChattySink chatty(sink);
    return __real__ZN3gsm11RunTransferENS_12TransferKindEPNS_10SerialLinkERKNS_11ImageBufferERNS_12TransferSinkE(
        kind, port, image, g_extraTexts ? static_cast<TransferSink &>(chatty) : sink);
}

class TestBatchSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        m_file = m_temp.filePath("site.cnt");
        m_image = test::StandardImage();
        QVERIFY(WriteConfigFile(m_file, m_image));
    }

    void extraStatusTextsChangeNothing_data()
    {
        QTest::addColumn<sim::Options>("sim");
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<QString>("summary"); // PORT for the port
        QTest::addColumn<QString>("result");  // the record's
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("checksum"); // the record has one

        const auto P = TransferKind::Program;
        auto with = [](void (*tweak)(sim::Options &)) {
            sim::Options o;
            tweak(o);
            return o;
        };
        QTest::newRow("programmed") << sim::Options() << P << "1 of 1 programmed"
                                    << "ok"
                                    << "01.04" << true;
        QTest::newRow("silent: no answer") << with([](sim::Options &o) { o.silent = true; }) << P
                                           << "0 of 1 programmed; failed: PORT: no answer"
                                           << "failed" << QString() << false;
        QTest::newRow("version not supported")
            << with([](sim::Options &o) { o.version = "01.05"; }) << P
            << "0 of 1 programmed; failed: PORT: firmware V 01.05 not supported"
            << "failed"
            << "01.05" << false;
        QTest::newRow("block 3 refused: half-written")
            << with([](sim::Options &o) { o.blockStatusAt = 3; }) << P
            << "0 of 1 programmed; failed: PORT: transmission error; left half-written: PORT"
            << "failed"
            << "01.04" << false;
        QTest::newRow("vanishing at block 4: half-written")
            << with([](sim::Options &o) { o.vanishAfter = 6; }) << P
            << "0 of 1 programmed; failed: PORT: connection lost; left half-written: PORT"
            << "failed"
            << "01.04" << false;
        QTest::newRow("vanishing at the read-back: not read back")
            << with([](sim::Options &o) { o.vanishAfter = 20; }) << P
            << "0 of 1 programmed; failed: PORT: connection lost; written but not read back: PORT"
            << "failed"
            << "01.04" << false;
        QTest::newRow("read-back damaged: not read back")
            << with([](sim::Options &o) { o.wrongCheck = sim::kReadReply; }) << P
            << "0 of 1 programmed; failed: PORT: transmission error; written but not read back: "
               "PORT"
            << "failed"
            << "01.04" << false;
        QTest::newRow("read back differs")
            << with([](sim::Options &o) { o.stateFlags = 0x08; }) << P
            << "0 of 1 programmed; failed: PORT: read back differs"
            << "failed"
            << "01.04" << true;
        QTest::newRow("compare: image damaged")
            << with([](sim::Options &o) { o.wrongCheck = sim::kReadReply; })
            << TransferKind::Compare << "0 of 1 conform; failed: PORT: transmission error"
            << "failed"
            << "01.04" << false;
    }
    void extraStatusTextsChangeNothing()
    {
        QFETCH(sim::Options, sim);
        QFETCH(TransferKind, kind);
        QFETCH(QString, summary);
        QFETCH(QString, result);
        QFETCH(QString, firmware);
        QFETCH(bool, checksum);

        struct Seen
        {
            QString out;
            QHash<QString, QString> line;
        };
        auto runOnce = [&](bool extraTexts, const QString &name) {
            // For Compare the controller holds the file, so only the fault can differ.
            SimulatedController c(sim, kind == TransferKind::Compare ? m_image : ImageBuffer());
            if (!c.running)
                qFatal("no pseudo-terminal");
            BatchRequest request;
            request.kind = kind;
            request.target = m_file;
            request.image = m_image;
            request.ports = {c.path()};
            request.recordFile = m_temp.filePath(name);
            g_extraTexts = extraTexts;
            const Run r = capture([&](Streams &io) { return RunBatch(request, {}, io); });
            g_extraTexts = false;
            Seen seen{r.out, recordOf(request.recordFile).value(0)};
            QFile::remove(request.recordFile);
            seen.out.replace(c.path(), QStringLiteral("PORT"));
            // What differs from run to run by nature.
            for (const char *column : {"run_id", "start", "end", "duration_ms"})
                seen.line.remove(QString::fromLatin1(column));
            seen.line.insert(QStringLiteral("port"), QStringLiteral("PORT"));
            seen.line.insert(QStringLiteral("message"),
                             seen.line.value(QStringLiteral("message"))
                                 .replace(c.path(), QStringLiteral("PORT")));
            return seen;
        };
        const Seen plain = runOnce(false, QStringLiteral("plain.csv"));
        g_extraTextsShown = 0;
        const Seen chatty = runOnce(true, QStringLiteral("chatty.csv"));
        QVERIFY(g_extraTextsShown >= 2);

        QVERIFY2(plain.out.endsWith(summary + '\n'), qPrintable(plain.out));
        QCOMPARE(plain.line.value(QStringLiteral("result")), result);
        QCOMPARE(plain.line.value(QStringLiteral("firmware")), firmware);
        QCOMPARE(plain.line.value(QStringLiteral("checksum")).isEmpty(), !checksum);
        QCOMPARE(chatty.out, plain.out);
        QCOMPARE(chatty.line, plain.line);
    }

private:
    QTemporaryDir m_temp;
    QString m_file;
    ImageBuffer m_image;
};

QTEST_GUILESS_MAIN(TestBatchSteps)
#include "tst_batchsteps.moc"
