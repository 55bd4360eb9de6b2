/*
 * Tests the single-instance check. A first InstanceCheck finds no other instance and listens on a
 * local socket in the runtime folder. A later InstanceCheck with the same name connects, sends an
 * encoded request line and reports that it handed the request over, after which the first emits
 * requested. The line format is tested on its own through DecodeInstanceRequest and
 * EncodeInstanceRequest. Because the later check blocks until it is answered, laterStart runs it
 * on a thread while this thread's event loop lets the first instance reply.
 */
#include "singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <optional>
#include <thread>

using gsm::InstanceCheck;
using gsm::InstanceRequest;

// Lets InstanceRequest live in a QVariant, which is how QSignalSpy stores the argument of
// requested.
Q_DECLARE_METATYPE(gsm::InstanceRequest)

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void requests_data();
    void requests();
    void laterStartHandsItsRequestOver_data();
    void laterStartHandsItsRequestOver();
    void malformedRequestIsIgnored_data();
    void malformedRequestIsIgnored();
    void leftoverSocketIsReplaced();
    void lockStandsInWithoutSocket();

private:
    // A later start's check, run on a thread of its own: it blocks until the running instance,
    // on this thread, answers.
    static bool laterStart(const QString &name, const InstanceRequest &request, bool *handedOver)
    {
        // Captured by reference into the thread and read only after join, which orders the
        // thread's writes before the reads.
        bool running = false;
        // Atomic because this thread polls it while the other thread sets it.
        std::atomic<bool> done{false};
        std::thread start([&] {
            InstanceCheck check(name);
            running = check.otherInstanceRunning(request);
            *handedOver = check.handedOver();
            done = true;
        });
        // The running instance's socket is served from this thread's events.
        (void)QTest::qWaitFor([&] { return done.load(); }, 20000);
        start.join();
        return running;
    }

    // A later start finds the instance running, hands `request` over, and the running instance
    // (`heard` spies on it) hears it once.
    static bool handedOverAndHeard(const QString &name, const InstanceRequest &request,
                                   QSignalSpy &heard)
    {
        bool handedOver = false;
        // All three must hold: the later start saw an instance, it reports the request handed
        // over, and the spy reaches one emission within five seconds.
        return laterStart(name, request, &handedOver) && handedOver &&
               QTest::qWaitFor([&heard] { return heard.size() == 1; }, 5000);
    }

    // Pre-increment gives gsmprog-test-1, then gsmprog-test-2, and so on, so no test meets a
    // socket or lock left by an earlier one.
    QString uniqueName() { return QStringLiteral("gsmprog-test-%1").arg(++m_count); }

    // Set as XDG_RUNTIME_DIR in initTestCase, so every socket and lock of these tests is created
    // under it.
    QTemporaryDir m_runtime;
    int m_count = 0;
};

void TestSingleInstance::initTestCase()
{
    qRegisterMetaType<InstanceRequest>();
    QVERIFY(m_runtime.isValid());
    // A folder of the test's own, so that no program running for the user is found.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestSingleInstance::init()
{
    // If Qt did not pick up the variable, the sockets would land in the user's real runtime
    // folder; each test stops here instead.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), m_runtime.path());
}

void TestSingleInstance::requests_data()
{
    QTest::addColumn<QByteArray>("line"); // its newline taken off
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QString>("file");

    QTest::newRow("show") << QByteArray("show") << true << QString();
    QTest::newRow("open") << QByteArray("open /home/u/site.cnt") << true
                          << QStringLiteral("/home/u/site.cnt");
    // Percent-encoding carries a space, a newline and a non-ASCII character on one line, and
    // decoding restores them.
    QTest::newRow("open, encoded") << QByteArray("open /home/u/my%20site%0A%C3%A9.cnt") << true
                                   << QStringLiteral("/home/u/my site\n\u00e9.cnt");
    // Only absolute paths are accepted.
    QTest::newRow("relative") << QByteArray("open site.cnt") << false << QString();
    QTest::newRow("no file") << QByteArray("open ") << false << QString();
    // A raw blank rejects the line; a blank must arrive encoded, as %20 in the row above.
    QTest::newRow("blank in the name") << QByteArray("open /a b.cnt") << false << QString();
    // A NUL or invalid UTF-8 is refused after percent-decoding as well.
    QTest::newRow("NUL") << QByteArray("open /a%00b") << false << QString();
    QTest::newRow("not UTF-8") << QByteArray("open /a%FF") << false << QString();
    QTest::newRow("unknown") << QByteArray("close") << false << QString();
    // show takes no argument.
    QTest::newRow("show with more") << QByteArray("show now") << false << QString();
    QTest::newRow("empty") << QByteArray() << false << QString();
}

void TestSingleInstance::requests()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, wellFormed);
    QFETCH(QString, file);

    const std::optional<InstanceRequest> request = gsm::DecodeInstanceRequest(line);
    QCOMPARE(request.has_value(), wellFormed);
    if (!wellFormed)
        return;
    QCOMPARE(request->file, file);
    // What the encoder writes is read back as it was.
    const QByteArray encoded = gsm::EncodeInstanceRequest(*request);
    QVERIFY(encoded.endsWith('\n'));
    // chopped(1) drops the newline, since DecodeInstanceRequest takes the line without it.
    QCOMPARE(gsm::DecodeInstanceRequest(encoded.chopped(1))->file, file);
}

void TestSingleInstance::laterStartHandsItsRequestOver_data()
{
    QTest::addColumn<QString>("file");
    // A path with spaces and a non-ASCII letter, so the handover must encode it.
    QTest::newRow("a file") << QDir::tempPath() + QStringLiteral("/my site \u00e9.cnt");
    QTest::newRow("no file") << QString();
}

void TestSingleInstance::laterStartHandsItsRequestOver()
{
    QFETCH(QString, file);
    const QString name = uniqueName();
    InstanceCheck first(name);
    QSignalSpy heard(&first, &InstanceCheck::requested);
    QVERIFY(!first.otherInstanceRunning());
    QVERIFY(first.listening());
    // The socket lies directly in the test's runtime folder.
    QVERIFY(QFileInfo(first.socketName()).path() == m_runtime.path());
    // The socket is the user's alone.
    QCOMPARE(QFileInfo(first.socketName()).permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFileDevice::Permissions());

    // The empty-file row covers a start with nothing to open, which must still reach the first
    // instance.
    QVERIFY(handedOverAndHeard(name, InstanceRequest{file}, heard));
    QCOMPARE(heard.first().first().value<InstanceRequest>().file, file);
}

void TestSingleInstance::malformedRequestIsIgnored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("relative file") << QByteArray("open site.cnt\n");
    QTest::newRow("unknown") << QByteArray("quit\n");
    QTest::newRow("longer than any request")
        << QByteArray(gsm::kMaxInstanceRequest + 10, 'a') + '\n';
    QTest::newRow("an open request too long")
        << QByteArray("open /") + QByteArray(gsm::kMaxInstanceRequest, 'a') + '\n';
}

void TestSingleInstance::malformedRequestIsIgnored()
{
    QFETCH(QByteArray, bytes);
    const QString name = uniqueName();
    InstanceCheck first(name);
    QSignalSpy heard(&first, &InstanceCheck::requested);
    QVERIFY(!first.otherInstanceRunning());

    QLocalSocket client;
    client.connectToServer(first.socketName());
    // QTRY_COMPARE spins the event loop, letting the first instance accept the connection.
    QTRY_COMPARE(client.state(), QLocalSocket::ConnectedState);
    client.write(bytes);
    // Dropped without an answer.
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 10000);
    // Nothing was written back before the connection closed.
    QCOMPARE(client.readAll(), QByteArray());
    QCOMPARE(heard.size(), 0);

    // And the next start is heard as ever.
    QVERIFY(handedOverAndHeard(name, InstanceRequest{}, heard));
}

void TestSingleInstance::leftoverSocketIsReplaced()
{
    // A crashed instance leaves its socket behind, and its lock, which names a process that
    // is gone.
    const QString name = uniqueName();
    // Constructed first only to learn socketName; otherInstanceRunning has not run yet, so the
    // files planted next are found by the check.
    InstanceCheck first(name);
    {
        QFile socket(first.socketName());
        QVERIFY(socket.open(QIODevice::WriteOnly));
        // The lock file sits beside the socket and has the socket's complete base name with .lock
        // after it.
        QFile lock(QFileInfo(first.socketName()).path() + QLatin1Char('/') +
                   QFileInfo(first.socketName()).completeBaseName() + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("2147483646\n\n\n"); // no such process
    }
    QSignalSpy heard(&first, &InstanceCheck::requested);
    // The leftover socket file and a lock naming a dead process do not count as a running
    // instance; the check takes the place and listens.
    QVERIFY(!first.otherInstanceRunning());
    QVERIFY(first.listening());
    QVERIFY(handedOverAndHeard(name, InstanceRequest{}, heard));
}

void TestSingleInstance::lockStandsInWithoutSocket()
{
    // Nothing can listen where a folder stands in the socket's place: the lock alone tells.
    const QString name = uniqueName();
    InstanceCheck first(name);
    // A folder at the socket's path makes listening impossible.
    QVERIFY(QDir().mkdir(first.socketName()));
    // The first instance still reports no other instance, holding the lock even though it cannot
    // listen.
    QVERIFY(!first.otherInstanceRunning());
    QVERIFY(!first.listening());
    // Starts true, so the check below proves that laterStart wrote false.
    bool handedOver = true;
    // The later start learns from the lock alone that an instance runs, but has no socket to hand
    // its request to.
    QVERIFY(laterStart(name, InstanceRequest{QStringLiteral("/a.cnt")}, &handedOver));
    QVERIFY(!handedOver);
}

int main(int argc, char **argv)
{
    // Without a display, the offscreen platform lets QApplication start on a headless machine.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestSingleInstance t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_singleinstance.moc"
