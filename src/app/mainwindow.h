#pragma once

// The main window: navigation tree, the six content areas with every editor control, the
// commands of the menus and the toolbar, and the status bar. It owns what the commands work
// on: the configuration document, which every part of the window shows, and the serial port.

#include "areas.h"
#include "binding.h"
#include "configfileformat.h"
#include "configurationdocument.h"
#include "editorstate.h"
#include "eeprom.h"
#include "fieldwiring.h"
#include "navigation.h"
#include "productionwindow.h"
#include "serialport.h"
#include "transfer.h"
#include "transferdialog.h"
#include "transferworker.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <optional>

class QAction;
class QFileDialog;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QThread;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace gsm {

class DifferencesDialog;
struct Parameter;

constexpr int kStatusPanels = 4;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up, run once after construction and before the window is shown: restores the last
    // port and configuration and opens the port. A port that will not open is reported by
    // showStartProblems(), once the window is shown, so that its message stands over it.
    void restoreSession();
    void showStartProblems();
    // Keeps GSMProg.cfg and default.cnt in `folder` rather than the current one, and starts the
    // file dialogs in `dialogFolder`. Before restoreSession().
    void useFilesFolder(const QString &folder, const QString &dialogFolder);
    // Reads a configuration file into the editor as File > Open does once a file is chosen,
    // with the same messages.
    void openConfiguration(const QString &name);
    // A later start's request: the window comes to the front and opens `name` (absolute) as
    // File > Open would, once no dialog of its own holds it; an empty name only raises it.
    void takeRequest(const QString &name);
    // A close asked by the system (SIGTERM, SIGHUP): the ordinary close, without questions.
    void closeOnSignal();
    bool closingOnSignal() const { return m_closingOnSignal; }
    // The two file dialogs, reused by every Open and Save so that each keeps its last folder.
    QFileDialog *openDialog();
    QFileDialog *saveDialog();

    // The configuration that is edited, filed and transferred.
    ConfigurationDocument &document() { return m_document; }
    // The serial port to the controller, open from start-up to shutdown.
    SerialPort &port() { return m_port; }

    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);
    // Status panel 1: `text` ("COM2" or "NC"), with the device behind the port as its tooltip.
    void showLink(const QString &text);

    // How long the progress window keeps a transfer's outcome on show before it closes.
    void setTransferClosingPause(int ms) { m_closingPause = ms; }
    // Whether a transfer is under way, from its command until its progress window has closed;
    // transferFinished() tells when it is over.
    bool transferRunning() const { return m_transfer || m_transferDialog; }

    // The controller's image as the last transfer that read one in this run received it (the
    // controller's own flags of byte 169 cleared), with the time and the port.
    struct ControllerReading
    {
        ImageBuffer image;
        QDateTime readAt;
        QString port;
    };
    // The action's menu caption without its mnemonic and dots, as Undo and the list of keys
    // name the command.
    static QString commandName(const QAction *action);
    // Brings the parameter's section to the front and puts the focus on its control.
    void showParameter(const Parameter &parameter);

    // Every command, each made once, in the menus and the toolbar.
    struct Actions
    {
        QAction *standard = nullptr;
        QAction *open = nullptr;
        QAction *save = nullptr;
        QAction *compareFile = nullptr;
        QAction *print = nullptr;
        QAction *exportPdf = nullptr;
        QAction *program = nullptr;
        QAction *read = nullptr;
        QAction *compare = nullptr;
        QAction *differences = nullptr;
        QAction *production = nullptr;
        QAction *portSetup = nullptr;
        QAction *about = nullptr;
        QAction *undo = nullptr;
        QAction *guide = nullptr;
        QAction *shortcuts = nullptr;
    };
    const Actions &actions() const { return m_actions; }
    QTreeWidget *tree() const { return m_tree; }
    // A content area, built and bound on first use; the window builds only the area in front
    // at start, so that opening it costs little more than an empty window.
    QWidget *area(Area area);
    void buildAllAreas();
    // Sizes the window to show every area whole when it fits within `available` (a screen's
    // available area), else to fill it, with the content area scrolling.
    void fitInto(const QRect &available);
    QWidget *frontArea() const;
    // The controls and the document: read() is what the editor holds, show() sets it as the
    // user would.
    EditorBinding &binding() { return m_binding; }
    // Absolute index of the selected tree node, -1 when none is.
    int selectedNode() const;
    void selectNode(int node);

public slots:
    void newConfiguration();
    void openFile();
    // True when the configuration was saved.
    bool saveAs();
    void compareWithFile();
    void printConfiguration();
    void exportPdf();
    void program();
    void readController();
    void compareWithController();
    void showDifferences();
    // System > Production...: the one Production window, made on first use and raised.
    void showProduction();
    ProductionWindow *productionWindow() const { return m_production; }
    void configurePort();
    void showAbout();
    // Help > User's guide: the installed guide in the desktop's browser.
    void showGuide();
    // Help > Keyboard shortcuts: every command with its keys, as the menus have them.
    void showShortcuts();
    // Edit > Undo: the configuration and its file name as before the last replacement.
    void undoReplacement();

signals:
    // A transfer is over: its progress window is gone and its command can be given again.
    void transferFinished(gsm::TransferKind kind, bool success);

protected:
    void showEvent(QShowEvent *event) override;
    // Every way of closing ends here: the port and the configuration are remembered.
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes GSMProg.cfg and default.cnt; false, with the reason, when default.cnt could not
    // be written.
    Result<> saveSession();
    void keepDamagedDefault();
    QString ownFile(const QString &name) const;
    void runTransfer(TransferKind kind);
    // The command that gives a transfer of this kind.
    QAction *transferAction(TransferKind kind) const;
    // The worker's outcome: the port is the window's again, a Read's image replaces the
    // configuration, and the progress window closes after its pause.
    void takeTransferOutcome(const TransferOutcome &outcome);
    // The progress window has closed: the command can be given again.
    void endTransfer();
    void keepTransferOutcome(TransferKind kind, const TransferOutcome &outcome);
    void clearTransferOutcome();
    void documentChanged();
    void followEditor();
    // The editor shows what the document stores: a value typed that the image cannot hold
    // reads as it will be stored.
    void showStored();
    void reportRefusedFile(const QString &name, const Error &error);
    QFileDialog *compareDialog();
    DifferencesDialog *makeDifferencesDialog();
    // Shows it beside the window where the screen has room, and in front.
    void showBeside(DifferencesDialog *dialog);
    void showFileDifferences(const QString &file, const ImageBuffer &image);
    void showSelectedSection();
    void selectNodeOfPage(Area area, int page);
    // Keeps the completion lists of dialogs that are gone from taking the window's keys.
    void watchDialogs();
    void buildActions();
    void buildMenu();
    QToolBar *buildToolBar(QWidget *parent);
    void buildStatusBar();
    QWidget *buildCentre();
    void growContentFor(const QWidget *area);
    void relayout();

    ConfigurationDocument m_document;
    SerialPort m_port;
    Actions m_actions;
    QTreeWidget *m_tree = nullptr;
    std::array<QTreeWidgetItem *, kNodeCount> m_nodes{};
    QStackedWidget *m_stack = nullptr;
    QScrollArea *m_scroll = nullptr;
    QSize m_areaSize;  // what every content area fills
    QRect m_available; // the screen area the window was fitted into, empty before it is shown
    std::array<QWidget *, kAreaCount> m_areas{};
    std::array<QLabel *, kStatusPanels> m_panels{};
    bool m_settingPage = false;
    bool m_placed = false;
    // Whether the window has been placed again by its real frame, once the window manager
    // framed it: until then the frame is a guess.
    bool m_framePlaced = false;
    // Fits the window to `available` and centres its frame there, its title bar never above it.
    void placeInside(const QRect &available);
    bool m_defaultDamaged = false; // default.cnt did not read back as valid at start
    bool m_closingOnSignal = false;
    QString m_portProblem;        // why the port did not open at start, until it is shown
    QStringList m_requestedFiles; // handed over by later starts while a dialog was open
    void takeRequestedFiles();
    QString m_filesFolder; // empty: the current directory
    QFileDialog *m_openDialog1 = nullptr;
    QFileDialog *m_saveDialog1 = nullptr;
    QFileDialog *m_compareDialog1 = nullptr;
    QVBoxLayout *m_treeColumn = nullptr;
    QLabel *m_outcome = nullptr;
    // The editor's values when the outcome was shown: another value ends the outcome.
    ImageBuffer m_outcomeEditor;
    std::optional<ControllerReading> m_reading;
    DifferencesDialog *m_controllerDifferences = nullptr;
    DifferencesDialog *m_fileDifferences = nullptr;
    bool m_followPending = false;
    EditorBinding m_binding{m_document};
    FieldRules m_rules;
    int m_closingPause = kClosingPauseMs;
    // The transfer under way: its thread, and its progress window while it shows.
    QThread *m_transfer = nullptr;
    QPointer<TransferDialog> m_transferDialog;
    TransferKind m_transferKind = TransferKind::Read;
    bool m_transferSucceeded = false;
    QPointer<ProductionWindow> m_production;
    // The window's port was closed for the station, and opens again once the station ends.
    bool m_portLent = false;
};

} // namespace gsm
