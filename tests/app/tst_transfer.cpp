// Program, Read and Compare as the user starts them in the window, end to end against the
// simulated controller on a pseudo-terminal: the worker thread, the progress window and the
// closing pause.

#include "configfolder.h"
#include "layout.h"
#include "mainwindow.h"
#include "pseudoterminal.h"
#include "ptysimulator.h"
#include "testsupport.h"
#include "transferdialog.h"
#include "transferworker.h"
#include "translate.h"
#include "windowactions.h"
#include "windowrig.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace gsm;

Q_DECLARE_METATYPE(gsm::TransferKind)

namespace {

// Bytes no control shows, changed as a file or an earlier transfer would have left them.
void setCheckSlot(MainWindow &form, std::uint8_t value)
{
    ImageBuffer image = form.document().image();
    image[kCheckSlot] = value;
    form.document().setImage(image);
}

// The two bit masks of byte 169 that matter here: the controller's own flags, and the bit
// just above them, which belongs to the configuration.
constexpr std::uint8_t kControllerFlags = layout::kStateFlags.mask();
constexpr std::uint8_t kFirstConfigBit =
    static_cast<std::uint8_t>(1u << (layout::kStateFlags.shift + layout::kStateFlags.width));

// The action of each kind, in the order of TransferKind.
const char *const kActionOf[] = {"ReadConf", "Programm", "CompareConf"};

const char *actionOf(TransferKind kind)
{
    return kActionOf[static_cast<int>(kind)];
}

// An editor state away from the standard configuration in a few places, and its image.
EditorState editedState()
{
    ImageBuffer image = test::StandardImage();
    EditorState state = ImageToEditor(image);
    state.acknowledge = !state.acknowledge;
    state.smsOnExternalPowerDown = !state.smsOnExternalPowerDown;
    state.smsOnArm = !state.smsOnArm;
    return state;
}

ImageBuffer imageOf(const EditorState &state)
{
    ImageBuffer image;
    EditorToImage(state, image);
    return image;
}

// Follows one transfer from the user-interface thread: every text the status label takes
// with its colour, and what the user sees when the window appears and when it goes.
class Watch : public QObject
{
public:
    Watch(MainWindow &form, TransferKind kind)
        : m_form(form), m_action(test::ActionOf(form, actionOf(kind)))
    {
        qApp->installEventFilter(this);
    }
    ~Watch() override { qApp->removeEventFilter(this); }

    QStringList m_statuses; // "normal: text", "blue: text", "red: text"
    QPointer<TransferDialog> m_window;
    int m_shows = 0;
    bool m_enabledWhileShown = true;
    QString m_textAtClose;
    QString m_colourAtClose;
    int m_barAtClose = -1;
    bool m_portBackAtClose = false;
    int m_pauseAtClose = -1;
    // Called once with the window when its first text arrives.
    std::function<void(TransferDialog *)> m_onFirstStatus;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<TransferDialog *>(watched);
        if (!window)
            return false;
        if (event->type() == QEvent::Show) {
            ++m_shows;
            m_window = window;
            m_normal = window->statusColour();
            m_enabledWhileShown = m_action->isEnabled();
            connect(window, &TransferDialog::statusShown, this,
                    [this, window](const QString &text, const QColor &colour) {
                        m_statuses << colourName(colour) + QStringLiteral(": ") + text;
                        if (m_statuses.size() == 1 && m_onFirstStatus)
                            m_onFirstStatus(window);
                    });
        } else if (event->type() == QEvent::Hide) {
            m_textAtClose = window->actionName()->text();
            m_colourAtClose = colourName(window->statusColour());
            m_barAtClose = window->progressBar()->value();
            m_portBackAtClose = m_form.port().heldByThisThread();
            m_pauseAtClose = window->closingPause();
        }
        return false;
    }

private:
    QString colourName(const QColor &colour) const
    {
        if (colour == StatusBlue())
            return QStringLiteral("blue");
        if (colour == StatusRed())
            return QStringLiteral("red");
        return colour == m_normal ? QStringLiteral("normal") : colour.name();
    }

    MainWindow &m_form;
    QAction *m_action;
    QColor m_normal;
};

// The window's rig, with the command of a kind.
struct Rig : WindowRig
{
    using WindowRig::WindowRig;
    void run(TransferKind kind) { WindowRig::run(actionOf(kind)); }
};

} // namespace

class TestWindowTransfer : public QObject
{
    Q_OBJECT

private:
    // What every transfer leaves behind, whatever its outcome.
    void checkAfter(Rig &rig, const Watch &watch, TransferKind kind, int pause = 0)
    {
        QCOMPARE(watch.m_shows, 1);
        QVERIFY(!watch.m_enabledWhileShown);
        QVERIFY(test::ActionOf(rig.form, actionOf(kind))->isEnabled());
        QVERIFY(watch.m_window.isNull()); // destroyed, not only hidden
        const auto tops = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget *w) {
            return qobject_cast<TransferDialog *>(w) != nullptr;
        }));
        // The outcome was on the label before the window closed, after the closing pause.
        QVERIFY(!watch.m_statuses.isEmpty());
        QCOMPARE(watch.m_colourAtClose + QStringLiteral(": ") + watch.m_textAtClose,
                 watch.m_statuses.last());
        QVERIFY(watch.m_portBackAtClose);
        QCOMPARE(watch.m_pauseAtClose, pause);
    }

private slots:
    void initTestCase()
    {
        // Whatever the window reads or writes by name stays out of the source tree.
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    // The longest status, in bold and red, stands whole inside the window above the bar, at
    // the layout's own font and at larger ones.
    void statusShownWhole_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("default") << 0;
        QTest::newRow("12 pt") << 12;
        QTest::newRow("16 pt") << 16;
    }

    void statusShownWhole()
    {
        QFETCH(int, points);
        TransferDialog window;
        if (points) {
            QFont f = window.font();
            f.setPointSize(points);
            window.setFont(f);
        }
        window.setStatus(
            QStringLiteral("ZARIN64 configuration are not conform current configuration"),
            StatusColour::Red);
        const QLabel *label = window.actionName();
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->height() >= label->fontMetrics().height());
        const QRect inside = window.rect().marginsRemoved(QMargins(8, 8, 8, 8));
        QVERIFY2(
            inside.contains(label->geometry()),
            qPrintable(QStringLiteral("%1x%2 window").arg(window.width()).arg(window.height())));
        QVERIFY(inside.contains(window.progressBar()->geometry()));
        QVERIFY(window.progressBar()->y() > label->geometry().bottom());
        QCOMPARE(window.minimumSize(), window.maximumSize()); // still not resizable
    }

    void progressWindow()
    {
        TransferDialog window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Transmit operation"));
        const Qt::WindowFlags f = window.windowFlags();
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowSystemMenuHint));
        QCOMPARE(window.size(), QSize(376, 87));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(window.actionName()->pos(), QPoint(16, 20));
        QVERIFY(window.actionName()->font().bold());
        QVERIFY(window.actionName()->text().isEmpty());
        QCOMPARE(window.progressBar()->geometry(), QRect(16, 52, 345, 16));
        QCOMPARE(window.progressBar()->minimum(), 0);
        QCOMPARE(window.progressBar()->maximum(), 256);
        QCOMPARE(window.progressBar()->value(), 0);

        const QColor normal = window.statusColour();
        window.setStatus(QStringLiteral("Identification..."), StatusColour::Normal);
        QCOMPARE(window.statusColour(), normal);
        window.setStatus(QStringLiteral("Programming completed successfully"), StatusColour::Blue);
        QCOMPARE(window.statusColour(), StatusBlue());
        QVERIFY(window.actionName()->width() >=
                window.actionName()->fontMetrics().horizontalAdvance(
                    window.actionName()->text())); // grows with its text

        // Neither Escape nor a close request ends it; only the worker does.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        window.finish();
        QVERIFY(!window.isVisible());
        QVERIFY(window.finished());
    }

    void program_data()
    {
        QTest::addColumn<int>("stateFlags");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("success") << 0 << "blue: Programming completed successfully";
        QTest::newRow("controller's flags of byte 169 ignored")
            << int(kControllerFlags) << "blue: Programming completed successfully";
        QTest::newRow("bit 3 of byte 169 counts")
            << int(kFirstConfigBit) << "red: Programming error";
    }
    void program()
    {
        QFETCH(int, stateFlags);
        QFETCH(QString, outcome);
        Rig rig(SimulatorWithFlags(static_cast<std::uint8_t>(stateFlags)));
        QVERIFY(rig.opened);
        // The outcome stays on show for the pause people get.
        rig.form.setTransferClosingPause(kClosingPauseMs);
        const EditorState state = editedState();
        rig.form.binding().show(state);
        rig.form.setStatusText(2, QStringLiteral("old"));
        Watch watch(rig.form, TransferKind::Program);

        rig.run(TransferKind::Program);

        checkAfter(rig, watch, TransferKind::Program, kClosingPauseMs);
        const QStringList expected = {"normal: Identification...", "normal: Programming...",
                                      "normal: Reading configuration...", outcome};
        QCOMPARE(watch.m_statuses, expected);
        QCOMPARE(watch.m_barAtClose, 256);
        QCOMPARE(rig.form.statusText(2), QStringLiteral("V 01.04"));
        // The controller holds the editor's image, and the window's buffer is what was sent.
        QCOMPARE(rig.simulator.image(), imageOf(state));
        QCOMPARE(rig.form.document().image(), imageOf(state));
        QCOMPARE(rig.form.document().image()[layout::kStateFlagsByte] & kControllerFlags, 0);
    }

    void compare_data()
    {
        QTest::addColumn<int>("stateFlags");
        QTest::addColumn<int>("otherByte"); // a byte of the controller changed, -1 for none
        QTest::addColumn<bool>("conform");
        QTest::newRow("equal") << 0 << -1 << true;
        QTest::newRow("controller's flags of byte 169 ignored")
            << int(kControllerFlags) << -1 << true;
        QTest::newRow("bit 3 of byte 169 counts") << int(kFirstConfigBit) << -1 << false;
        QTest::newRow("last byte differs") << 0 << 255 << false;
    }
    void compare()
    {
        QFETCH(int, stateFlags);
        QFETCH(int, otherByte);
        QFETCH(bool, conform);
        const EditorState state = editedState();
        ImageBuffer controller = imageOf(state);
        if (otherByte >= 0)
            controller[static_cast<std::size_t>(otherByte)] ^= 0x01;
        Rig rig(SimulatorWithFlags(static_cast<std::uint8_t>(stateFlags)), controller);
        QVERIFY(rig.opened);
        rig.form.binding().show(state);
        // The check slot never takes part in a comparison.
        setCheckSlot(rig.form, 0x12);
        Watch watch(rig.form, TransferKind::Compare);

        rig.run(TransferKind::Compare);

        checkAfter(rig, watch, TransferKind::Compare);
        const QString outcome =
            conform ? "blue: ZARIN64 configuration are conform current configuration"
                    : "red: ZARIN64 configuration are not conform current configuration";
        const QStringList expected = {"normal: Identification...",
                                      "normal: Reading configuration...", outcome};
        QCOMPARE(watch.m_statuses, expected);
        QCOMPARE(rig.form.document().image(), imageOf(state));
        QCOMPARE(rig.form.document().image()[kCheckSlot], 0x12);
        QCOMPARE(rig.simulator.image(), controller); // nothing written
    }

    void read_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("success") << false << "blue: Reading completed successfully";
        QTest::newRow("image read fails") << true << "red: Data transmitting error";
    }
    void read()
    {
        QFETCH(bool, fails);
        QFETCH(QString, outcome);
        sim::Options options;
        if (fails)
            options.wrongCheck = sim::kReadReply;
        ImageBuffer controller = imageOf(editedState());
        controller[layout::kStateFlagsByte] |= kControllerFlags;
        Rig rig(options, controller);
        QVERIFY(rig.opened);
        setCheckSlot(rig.form, 0x12);
        const EditorState before = rig.form.binding().read();
        QVERIFY(before != editedState());
        Watch watch(rig.form, TransferKind::Read);

        rig.run(TransferKind::Read);

        checkAfter(rig, watch, TransferKind::Read);
        const QStringList expected = {"normal: Identification...", "normal: Reading...", outcome};
        QCOMPARE(watch.m_statuses, expected);
        if (fails) {
            // The editor and the window's buffer stay as they were.
            QVERIFY(rig.form.binding().read() == before);
            QCOMPARE(rig.form.document().image(), imageOf(before));
            QCOMPARE(rig.form.document().image()[kCheckSlot], 0x12);
            return;
        }
        QCOMPARE(watch.m_barAtClose, 256);
        QVERIFY(rig.form.binding().read() == editedState());
        QCOMPARE(rig.form.document().image()[kCheckSlot], 0xFF);
        // Decoding after the Read clears the controller's own flags in the window's buffer.
        QCOMPARE(rig.form.document().image()[layout::kStateFlagsByte] & kControllerFlags, 0);
    }

    void portClosed_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::newRow("program") << TransferKind::Program;
        QTest::newRow("read") << TransferKind::Read;
        QTest::newRow("compare") << TransferKind::Compare;
    }
    void portClosed()
    {
        QFETCH(TransferKind, kind);
        Rig rig(sim::Options(), ImageBuffer(), false);
        QVERIFY(!rig.form.port().isOpen());
        rig.form.binding().show(editedState());
        rig.form.setStatusText(2, QStringLiteral("V 01.09"));
        Watch watch(rig.form, kind);

        rig.run(kind);

        checkAfter(rig, watch, kind);
        QCOMPARE(watch.m_statuses, QStringList{"red: Com port not found"});
        QCOMPARE(watch.m_barAtClose, 0);
        QVERIFY(rig.simulator.received().empty()); // not a byte sent
        QCOMPARE(rig.form.statusText(2), QStringLiteral("V 01.09"));
        QVERIFY(rig.form.binding().read() == editedState());
    }

    // A write time-out (the line held, as by flow control or a stuck adapter) fails that
    // transfer only: the next one starts from a usable port, without the port dialog.
    void stalledLineRecovers()
    {
        Rig rig{sim::Options()};
        QVERIFY(rig.opened);
        const EditorState state = editedState();
        rig.form.binding().show(state);
        rig.simulator.holdOutput(true);
        {
            Watch watch(rig.form, TransferKind::Program);
            rig.run(TransferKind::Program);
            checkAfter(rig, watch, TransferKind::Program);
            QCOMPARE(watch.m_statuses.last(), QStringLiteral("red: ZARIN64 not found on COM2"));
        }
        QCOMPARE(rig.form.statusText(1), QStringLiteral("COM2"));

        rig.simulator.holdOutput(false);
        Watch watch(rig.form, TransferKind::Program);
        rig.run(TransferKind::Program);
        checkAfter(rig, watch, TransferKind::Program);
        QCOMPARE(watch.m_statuses.last(),
                 QStringLiteral("blue: Programming completed successfully"));
        QCOMPARE(rig.simulator.image(), imageOf(state));
        QCOMPARE(rig.form.statusText(1), QStringLiteral("COM2"));
    }

    // A device that has gone for good: the next transfer finds it gone, and status panel 1
    // stops naming a port that is no longer open.
    void vanishedDeviceShowsNotConnected()
    {
        sim::Options options;
        options.vanishAfter = 1;
        Rig rig(options);
        QVERIFY(rig.opened);
        rig.run(TransferKind::Read);
        QVERIFY(rig.simulator.vanished());

        Watch watch(rig.form, TransferKind::Read);
        rig.run(TransferKind::Read);
        checkAfter(rig, watch, TransferKind::Read);
        QCOMPARE(watch.m_statuses, QStringList{"red: Com port not found"});
        QCOMPARE(rig.form.statusText(1), QStringLiteral("NC"));
    }

    // gsmprog-cli ports bind puts a device behind COM2, and the window programs through it;
    // GSMPROG_COM2 still wins over the binding; a bound device that is gone is a missing port.
    void programOverBinding_data()
    {
        QTest::addColumn<QString>("bound");       // SIM, DEAF (a terminal nobody answers) or GONE
        QTest::addColumn<bool>("environment");    // GSMPROG_COM2 names the simulator
        QTest::addColumn<QStringList>("outcome"); // the progress window's texts
        const QStringList success{"normal: Identification...", "normal: Programming...",
                                  "normal: Reading configuration...",
                                  "blue: Programming completed successfully"};
        QTest::newRow("bound with gsmprog-cli") << "SIM" << false << success;
        QTest::newRow("environment over the binding") << "DEAF" << true << success;
        QTest::newRow("bound adapter pulled out")
            << "GONE" << false << QStringList{"red: Com port not found"};
    }
    void programOverBinding()
    {
        SKIP_CHILD_PROCESS_UNDER_TSAN();
        QFETCH(QString, bound);
        QFETCH(bool, environment);
        QFETCH(QStringList, outcome);
        ConfigFolder config;
        QVERIFY(config.isValid());
        qunsetenv("GSMPROG_COM2");
        sim::PtySimulator simulator({}, ImageBuffer());
        std::string error;
        QVERIFY2(simulator.open(error), error.c_str());
        simulator.start();
        auto stop = qScopeGuard([&] { simulator.stop(); });
        const QString simPath = QString::fromStdString(simulator.path());
        PseudoTerminal deaf;
        // The adapter's by-id name, which goes when it is pulled out.
        const QString byId = m_dir.filePath(QStringLiteral("usb-Bench_0042-if00-port0"));
        QFile::remove(byId);
        QVERIFY(QFile::link(simPath, byId));
        const QString device = bound == QLatin1String("DEAF") ? deaf.device() : byId;

        QProcess cli;
        cli.start(QStringLiteral(GSMPROG_CLI), {"ports", "bind", "COM2", device});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(QString::fromLocal8Bit(cli.readAllStandardOutput())
                    .startsWith(QStringLiteral("COM2 -> %1").arg(device)));
        if (bound == QLatin1String("GONE"))
            QVERIFY(QFile::remove(byId));
        if (environment)
            qputenv("GSMPROG_COM2", simPath.toLocal8Bit());
        auto unset = qScopeGuard([] { qunsetenv("GSMPROG_COM2"); });

        MainWindow form;
        form.buildAllAreas();
        form.port().setPortName(QStringLiteral("COM2"));
        QCOMPARE(bool(form.port().open()), bound != QLatin1String("GONE"));
        const EditorState state = editedState();
        form.binding().show(state);
        Watch watch(form, TransferKind::Program);
        QSignalSpy done(&form, &MainWindow::transferFinished);
        test::ActionOf(form, actionOf(TransferKind::Program))->trigger();
        QVERIFY(done.wait(60000));

        QCOMPARE(watch.m_statuses, outcome);
        if (bound != QLatin1String("GONE"))
            QCOMPARE(simulator.image(), imageOf(state));
        else
            QVERIFY(simulator.received().empty());
        form.port().close();
    }

    // Something other than the closing pause ends the modal showing while the transfer runs
    // (the application quitting would): the command still waits for the worker to finish its
    // transfer, and nothing is left behind.
    void showingEndedEarly()
    {
        sim::Options options;
        options.paced = true;
        Rig rig(options);
        QVERIFY(rig.opened);
        const EditorState state = editedState();
        rig.form.binding().show(state);
        Watch watch(rig.form, TransferKind::Program);
        watch.m_onFirstStatus = [](TransferDialog *window) { window->hide(); };

        rig.run(TransferKind::Program);

        QVERIFY(test::ActionOf(rig.form, "Programm")->isEnabled());
        QVERIFY(watch.m_window.isNull());
        QCOMPARE(watch.m_statuses.last(),
                 QStringLiteral("blue: Programming completed successfully"));
        QCOMPARE(rig.simulator.image(), imageOf(state));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestWindowTransfer)
#include "tst_transfer.moc"
