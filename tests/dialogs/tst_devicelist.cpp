// The device list of the port dialog, with pseudo-terminals standing in for adapters that are
// plugged in and pulled out while it is open.

#include "devicelistdialog.h"
#include "devicewatcher.h"
#include "pseudoterminal.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace gsm;

namespace {

// Generous: the machines running the tests are shared. The list looks once a second.
constexpr int kPatienceMs = 30000;

// The built-in port and whichever adapters are plugged in. A pseudo-terminal is listed while
// it lives, not while its path exists: another test may take the same number at once.
struct Desk
{
    DeviceSource source()
    {
        return [this] {
            QList<SerialDevice> devices{{QStringLiteral("/dev/ttyS0"), {}, {}, {}, {}}};
            for (const auto &pty : adapters)
                devices << SerialDevice{pty->device(),
                                        {},
                                        QStringLiteral("Test adapter"),
                                        QStringLiteral("Bench"),
                                        QStringLiteral("0042")};
            return devices;
        };
    }
    PseudoTerminal &plug()
    {
        adapters.push_back(std::make_unique<PseudoTerminal>());
        return *adapters.back();
    }
    void unplug(const PseudoTerminal &pty)
    {
        adapters.erase(std::find_if(adapters.begin(), adapters.end(),
                                    [&pty](const auto &p) { return p.get() == &pty; }));
    }

    std::vector<std::unique_ptr<PseudoTerminal>> adapters;
};

QStringList paths(const QTreeWidget *list)
{
    QStringList shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        shown << list->topLevelItem(i)->text(DeviceListDialog::DeviceColumn);
    return shown;
}

QString selectedPath(const QTreeWidget *list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(DeviceListDialog::DeviceColumn);
}

bool marked(const QTreeWidget *list, const QString &path)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(DeviceListDialog::DeviceColumn) == path)
            return list->topLevelItem(i)->font(0).bold();
    return false;
}

} // namespace

class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void followsPluggingAndUnplugging()
    {
        Desk desk;
        DeviceListDialog dialog(QStringLiteral("COM2"), QStringLiteral("/dev/ttyS1"), false,
                                desk.source(), {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *list = dialog.list();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Device for COM2"));
        QCOMPARE(paths(list), QStringList{"/dev/ttyS0"});
        QVERIFY(selectedPath(list).isEmpty()); // COM2's own device is not there
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(!dialog.unbindButton()->isEnabled());

        // Plugged in, then Refresh: at once, selected and marked.
        PseudoTerminal &first = desk.plug();
        dialog.refreshButton()->click();
        QCOMPARE(paths(list), (QStringList{"/dev/ttyS0", first.device()}));
        QCOMPARE(selectedPath(list), first.device());
        QVERIFY(marked(list, first.device()));
        QVERIFY(!marked(list, QStringLiteral("/dev/ttyS0")));
        QVERIFY(dialog.okButton()->isEnabled());
        QVERIFY2(dialog.noticeLabel()->text().startsWith(
                     QStringLiteral("Plugged in just now: Test adapter (%1). OK binds it to COM2.")
                         .arg(QFileInfo(first.device()).fileName())),
                 qPrintable(dialog.noticeLabel()->text()));
        const QTreeWidgetItem *row = list->topLevelItem(1);
        QCOMPARE(row->text(DeviceListDialog::DescriptionColumn), QStringLiteral("Test adapter"));
        QCOMPARE(row->text(DeviceListDialog::ManufacturerColumn), QStringLiteral("Bench"));
        QCOMPARE(row->text(DeviceListDialog::SerialNumberColumn), QStringLiteral("0042"));

        // Pulled out: gone by itself, and nothing is left chosen.
        desk.unplug(first);
        QTRY_COMPARE_WITH_TIMEOUT(paths(list), QStringList{"/dev/ttyS0"}, kPatienceMs);
        QVERIFY(selectedPath(list).isEmpty());
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(dialog.noticeLabel()->text().isEmpty());

        // Another plugged in with the built-in port selected: the new one takes the selection.
        list->setCurrentItem(list->topLevelItem(0));
        PseudoTerminal &second = desk.plug();
        QTRY_COMPARE_WITH_TIMEOUT(selectedPath(list), second.device(), kPatienceMs);
        QVERIFY(marked(list, second.device()));

        // OK takes the selected device.
        dialog.okButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.choice(), DeviceListDialog::Choice::Device);
        QCOMPARE(dialog.chosenDevice().path, second.device());
    }

    // The device the name stands for now is selected when the list opens, also when the name
    // is bound to a link to it; Unbind is offered only for a bound name.
    void opensOnTheCurrentDevice()
    {
        Desk desk;
        PseudoTerminal &adapter = desk.plug();
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("usb-Bench_0042-if00-port0"));
        QVERIFY(QFile::link(adapter.device(), link));
        DeviceListDialog dialog(QStringLiteral("COM3"), link, true, desk.source(), {});
        QCOMPARE(selectedPath(dialog.list()), adapter.device());
        QVERIFY(!marked(dialog.list(), adapter.device())); // there already, not new
        QVERIFY(dialog.unbindButton()->isEnabled());
        dialog.unbindButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.choice(), DeviceListDialog::Choice::Unbind);
    }

    void emptyListSaysWhatToDo()
    {
        DeviceListDialog dialog(QStringLiteral("COM1"), QStringLiteral("/dev/ttyS0"), false,
                                [] { return QList<SerialDevice>(); }, {});
        QCOMPARE(dialog.list()->topLevelItemCount(), 0);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("HintLabel"))->text(),
                 QStringLiteral("No serial device is present. Plug the adapter in: it appears "
                                "here by itself."));
        QVERIFY(!dialog.okButton()->isEnabled());
    }
};

QTEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
