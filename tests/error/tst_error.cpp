// A Result holds its value or its error, never both, and an error keeps its kind through what
// is said before it.

#include "error.h"

#include <QTest>

using namespace gsm;

class TestError : public QObject
{
    Q_OBJECT

private slots:
    void valueOrError()
    {
        const Result<int> good(42);
        QVERIFY(good.ok());
        QCOMPARE(*good, 42);

        const Result<int> bad(Error(QStringLiteral("no answer"), Error::Kind::Failed));
        QVERIFY(!bad);
        QCOMPARE(bad.error().reason(), QStringLiteral("no answer"));
        QCOMPARE(bad.error().exitCode(), 1);

        const Result<> done;
        QVERIFY(done.ok());
        const Result<> refused(Error(QStringLiteral("unknown command"), Error::Kind::Usage));
        QVERIFY(!refused.ok());
        QCOMPARE(refused.error().exitCode(), 2);
    }

    void prefixedKeepsTheKind()
    {
        const Error e = Error(QStringLiteral("is a folder"), Error::Kind::Usage)
                            .prefixed(QStringLiteral("x: "));
        QCOMPARE(e.reason(), QStringLiteral("x: is a folder"));
        QCOMPARE(e.kind(), Error::Kind::Usage);
    }

    // A value may be moved out, so a Result carries large values without copies.
    void movesItsValue()
    {
        Result<QByteArray> bytes(QByteArray(1024, 'x'));
        const QByteArray taken = std::move(bytes).value();
        QCOMPARE(taken.size(), 1024);
    }
};

QTEST_GUILESS_MAIN(TestError)
#include "tst_error.moc"
