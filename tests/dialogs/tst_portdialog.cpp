// The port dialog: a line the list cannot show, typed by its path; the bindings as they are
// each time it is shown; the keyboard (Enter, the ports' Alt keys, where the focus is).

#include "configfolder.h"
#include "devicelistdialog.h"
#include "portbindings.h"
#include "portdialog.h"
#include "pseudoterminal.h"
#include "serialport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <set>
#include <sys/stat.h>

using namespace gsm;

namespace {

const DeviceSource kNoDevices = [] { return QList<SerialDevice>(); };

// The dialog as the window shows it, without the system's devices: the list is not what these
// tests are about.
struct Shown
{
    explicit Shown(const QString &portName) : port(portName)
    {
        dialog.setDeviceSource(kNoDevices, {});
    }
    ~Shown() { port.close(); }

    SerialPort port;
    QString link;
    PortDialog dialog{port, [this](const QString &text) { link = text; }};
};

// Answers the device list that Device... opens, once it runs, by typing `path` and pressing OK.
void typeIntoDeviceList(PortDialog &dialog, const QString &path)
{
    QTimer::singleShot(0, &dialog, [&dialog, path] {
        auto *list = dialog.findChild<DeviceListDialog *>();
        QVERIFY(list && list->isVisible());
        list->pathEdit()->setText(path);
        list->okButton()->click();
    });
    dialog.deviceButton()->click();
}

bool bindCom(int number, const QString &device)
{
    return EditPortBindings([&](PortBindings &b) {
               b.bind(number, device);
               return Result<void>();
           })
        .ok();
}

} // namespace

class TestPortDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void typedPath_data();
    void typedPath();
    void typedPtyIsBoundAtOk();
    void bindingsReadEachTimeShown();
    void enterPressesOk_data();
    void enterPressesOk();
    void altKeysChooseThePort_data();
    void altKeysChooseThePort();
    void focusShowsOnTheChosenPort();
};

// What a typed path gives: a pseudo-terminal is taken, anything else is refused with what is
// wrong and what to do, and the list stays open for another try.
void TestPortDialog::typedPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem"); // how the message begins, after the path

    QTest::newRow("pty") << "pty" << QString();
    QTest::newRow("missing") << "missing"
                             << "There is no device ";
    QTest::newRow("regular file") << "file"
                                  << " is a file, not a device. Type the path";
    // Opened, a FIFO without a writer would block the window: it must not be opened.
    QTest::newRow("fifo") << "fifo"
                          << " is a file, not a device. Type the path";
    QTest::newRow("device, not a line") << "null"
                                        << " is a device, but not a serial line.";
    QTest::newRow("relative") << "relative"
                              << " is not a whole path.";
}

void TestPortDialog::typedPath()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PseudoTerminal pty;
    QVERIFY(!pty.device().isEmpty());

    QString path;
    if (kind == "pty") {
        path = pty.device();
    } else if (kind == "missing") {
        path = dir.filePath("ttyGone");
    } else if (kind == "file") {
        path = dir.filePath("device.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a line");
    } else if (kind == "fifo") {
        path = dir.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "null") {
        path = QStringLiteral("/dev/null");
    } else {
        path = QStringLiteral("ttyUSB0");
    }

    DeviceListDialog list(QStringLiteral("COM3"), QString(), false, kNoDevices, {});
    QVERIFY(!list.okButton()->isEnabled()); // nothing listed, nothing typed
    list.pathEdit()->setText(path);
    QVERIFY(list.okButton()->isEnabled());
    list.okButton()->click();

    if (problem.isEmpty()) {
        QCOMPARE(list.result(), int(QDialog::Accepted));
        QCOMPARE(list.choice(), DeviceListDialog::Choice::Device);
        QCOMPARE(list.chosenDevice().bindingPath(), path);
        QVERIFY(list.pathProblemLabel()->text().isEmpty());
        return;
    }
    QCOMPARE(list.choice(), DeviceListDialog::Choice::None);
    QCOMPARE(list.result(), int(QDialog::Rejected)); // still open: nothing accepted
    const QString message = list.pathProblemLabel()->text();
    const QString expected = kind == "missing" ? problem + path : path + problem;
    QVERIFY2(message.startsWith(expected), qPrintable(message));
    // Another path is another question: the old answer goes.
    list.pathEdit()->setText(pty.device());
    QVERIFY(list.pathProblemLabel()->text().isEmpty());
}

// A pseudo-terminal typed into the port dialog is bound to the chosen name, saved at OK, and
// the port opens on it.
void TestPortDialog::typedPtyIsBoundAtOk()
{
    ConfigFolder config;
    QVERIFY(config.isValid());
    PseudoTerminal pty;
    Shown shown(QStringLiteral("COM2"));
    shown.dialog.show();
    shown.dialog.radioButton(2)->click(); // COM3

    typeIntoDeviceList(shown.dialog, pty.device());
    QVERIFY2(shown.dialog.deviceLabel(2)->toolTip().contains(pty.device()),
             qPrintable(shown.dialog.deviceLabel(2)->toolTip()));
    QVERIFY(ReadPortBindings().device(3).isEmpty()); // not before OK

    shown.dialog.okButton()->click();
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ReadPortBindings().device(3), pty.device());
    QVERIFY(shown.port.isOpen());
    QCOMPARE(shown.port.portName(), QStringLiteral("COM3"));
    QCOMPARE(shown.port.device(), pty.device());
    QCOMPARE(shown.link, QStringLiteral("COM3"));
}

// A binding made while the dialog was closed (by gsmprog-cli, by another window) is what the
// next showing shows and keeps.
void TestPortDialog::bindingsReadEachTimeShown()
{
    ConfigFolder config;
    QVERIFY(config.isValid());
    PseudoTerminal pty;
    Shown shown(QStringLiteral("COM2"));
    shown.dialog.show();
    QVERIFY(!shown.dialog.deviceLabel(1)->toolTip().contains(pty.device()));
    shown.dialog.cancelButton()->click();

    QVERIFY(bindCom(2, pty.device()));
    shown.dialog.show();
    QVERIFY2(shown.dialog.deviceLabel(1)->toolTip().contains(pty.device()),
             qPrintable(shown.dialog.deviceLabel(1)->toolTip()));
    // OK with another binding changed here leaves the one made meanwhile as it is.
    PseudoTerminal other;
    shown.dialog.radioButton(0)->click();
    typeIntoDeviceList(shown.dialog, other.device());
    shown.dialog.radioButton(1)->click();
    shown.dialog.okButton()->click();
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ReadPortBindings().device(1), other.device());
    QCOMPARE(ReadPortBindings().device(2), pty.device());
    QCOMPARE(shown.port.device(), pty.device());
}

void TestPortDialog::enterPressesOk_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");
    QTest::newRow("on a port") << "port" << int(QDialog::Accepted);
    // A button with the focus is the one Enter presses.
    QTest::newRow("on Cancel") << "Cancel" << int(QDialog::Rejected);
}

void TestPortDialog::enterPressesOk()
{
    QFETCH(QString, focus);
    QFETCH(int, result);
    ConfigFolder config;
    PseudoTerminal pty;
    QVERIFY(bindCom(3, pty.device()));
    Shown shown(QStringLiteral("COM3"));
    QVERIFY(shown.dialog.okButton()->isDefault());
    shown.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&shown.dialog));
    QWidget *target = focus == "port" ? static_cast<QWidget *>(shown.dialog.radioButton(2))
                                      : shown.dialog.cancelButton();
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!shown.dialog.isVisible());
    QCOMPARE(shown.dialog.result(), result);
    QCOMPARE(shown.port.isOpen(), result == QDialog::Accepted);
    if (result == QDialog::Accepted)
        QCOMPARE(shown.port.device(), pty.device());
}

void TestPortDialog::altKeysChooseThePort_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("Alt+1") << int(Qt::Key_1) << 0;
    QTest::newRow("Alt+3") << int(Qt::Key_3) << 2;
    QTest::newRow("Alt+4") << int(Qt::Key_4) << 3;
}

// Each port has its own Alt key, unique among every button of the dialog, and the key both
// chooses the port and puts the focus on it.
void TestPortDialog::altKeysChooseThePort()
{
    QFETCH(int, key);
    QFETCH(int, index);
    ConfigFolder config;
    Shown shown(QStringLiteral("COM2"));
    std::set<QChar> letters;
    for (const QAbstractButton *b : shown.dialog.findChildren<QAbstractButton *>()) {
        const QString text = b->text();
        const auto mark = text.indexOf(QLatin1Char('&'));
        QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(text));
        QVERIFY2(letters.insert(text.at(mark + 1).toLower()).second, qPrintable(text));
    }
    shown.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&shown.dialog));
    QTest::keyClick(&shown.dialog, Qt::Key(key), Qt::AltModifier);
    QRadioButton *radio = shown.dialog.radioButton(index);
    QTRY_VERIFY(radio->isChecked());
    QVERIFY(radio->hasFocus());
    QVERIFY(shown.dialog.isVisible()); // choosing is not OK
}

// The port of the moment has the focus when the dialog opens, and the focus is drawn there
// before any key is pressed.
void TestPortDialog::focusShowsOnTheChosenPort()
{
    ConfigFolder config;
    Shown shown(QStringLiteral("COM3"));
    shown.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&shown.dialog));
    QRadioButton *radio = shown.dialog.radioButton(2);
    QTRY_VERIFY(radio->hasFocus());
    const QImage focused = radio->grab().toImage();
    shown.dialog.cancelButton()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!radio->hasFocus());
    QVERIFY(radio->isChecked());
    QVERIFY(focused != radio->grab().toImage()); // the focus frame is all that changed
}

QTEST_MAIN(TestPortDialog)
#include "tst_portdialog.moc"
