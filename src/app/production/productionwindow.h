#pragma once

// The Production window: a production station (src/station/) run from the desktop. The
// operator chooses the ports, the configuration, an optional units table, the record and
// their own name, starts, and then reads each port's tile from a step away while units are
// connected and removed. It keeps the record of every unit as program --watch does.

#include "eeprom.h"
#include "record.h"
#include "serialdevices.h"
#include "station.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGridLayout;

namespace gsm {

class DeviceWatcher;

// One port's tile: its device, what it is doing, the row of the units table and its counters.
// Its accessible name is the port and its accessible description the state, as the tile
// reads.
class PortTile : public QFrame
{
    Q_OBJECT
public:
    explicit PortTile(const QString &port, QWidget *parent = nullptr);
    void showReport(const station::PortReport &report);
    QString port() const { return m_port; }
    QString stateText() const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintRole();

    QString m_port;
    int m_role = 0;
    QLabel *m_device = nullptr;
    QLabel *m_state = nullptr;
    QLabel *m_row = nullptr;
    QLabel *m_counts = nullptr;
};

class ProductionWindow : public QWidget
{
    Q_OBJECT
public:
    // `editorImage` gives the editor's configuration when the operator chose it.
    explicit ProductionWindow(std::function<ImageBuffer()> editorImage, QWidget *parent = nullptr);
    ~ProductionWindow() override;

    bool isRunning() const { return m_station != nullptr; }
    // Whether the running station uses the port `name` (COM2, or a device), however spelled.
    bool holdsPort(const QString &name) const;
    // Stops the station and runs `then` once every port has ended (at once when none runs).
    void stopThen(std::function<void()> then);
    // For tests: how often a port looks for a unit and how soon it counts as removed.
    void setTiming(const station::Station::Timing &timing) { m_timing = timing; }
    QList<PortTile *> tiles() const { return m_tiles; }
    // Where the list of ports finds the devices present (the system's, unless a test says).
    void setDeviceSource(DeviceSource source, const QStringList &folders);
    // Why the last Start was refused, or why the record failed; empty when nothing is wrong.
    QString problem() const;

public slots:
    // False, with the reason shown, when the station cannot start.
    bool start();
    void stop();

signals:
    // The station is about to open these ports (as the operator named them)...
    void portsTaken(const QStringList &ports);
    // ...and every one of them has ended.
    void portsReleased();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshPorts();
    QStringList checkedPorts() const;
    bool refuse(const QString &reason);
    void setRunning(bool running);
    void takeReport(const station::PortReport &report);
    void takeUnit(const station::FinishedUnit &unit);
    void stationFinished();
    void loadSettings();
    void saveSettings() const;
    QString browse(QLineEdit *edit, const QString &filter, bool save);

    std::function<ImageBuffer()> m_editorImage;
    station::Station::Timing m_timing;
    DeviceWatcher *m_watcher = nullptr;
    QListWidget *m_ports = nullptr;
    QStringList m_checked; // what the operator ticked, kept while devices come and go
    QRadioButton *m_useEditor = nullptr;
    QRadioButton *m_useFile = nullptr;
    QLineEdit *m_configFile = nullptr;
    QLineEdit *m_unitsFile = nullptr;
    QLineEdit *m_operator = nullptr;
    QLineEdit *m_record = nullptr;
    QList<QWidget *> m_inputs; // greyed while the station runs
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_problem = nullptr;
    QGridLayout *m_tileGrid = nullptr;
    QList<PortTile *> m_tiles;

    QPointer<station::Station> m_station;
    std::unique_ptr<RecordWriter> m_recordWriter;
    RecordEntry m_recordBase;
    QStringList m_adapterSerials;
    QStringList m_commonValues; // without a table, the values every unit gets
    bool m_table = false;
    std::vector<std::function<void()>> m_afterStop;
};

} // namespace gsm
