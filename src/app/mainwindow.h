#pragma once

// The main window: navigation tree, the six content areas with every editor control, the
// action table shared by menu and toolbar, and the status bar. It owns what the commands work
// on: the image buffer, Timer1 and the done flag of a transfer's closing pause.

#include "awaitable.h"
#include "binding.h"
#include "editorstate.h"
#include "eeprom.h"
#include "fieldwiring.h"
#include "navigation.h"
#include "serialport.h"

#include <QMainWindow>
#include <array>
#include <atomic>

class QAction;
class QFileDialog;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace gsm {

constexpr int kStatusPanels = 4;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Start-up, run once after construction and before the window is shown: restores the last
    // port and configuration and opens the port. A port that will not open is reported here,
    // so its message comes before the window.
    void FormCreate();
    // The two file dialogs, reused by every Open and Save so that each keeps its last folder.
    QFileDialog *openDialog1();
    QFileDialog *saveDialog1();

    // The configuration that is edited, filed and transferred.
    ImageBuffer &imageBuffer() { return m_image; }
    // Set when the closing pause of a transfer has passed (by Timer1Timer); the transfer
    // worker waits on it.
    Awaitable<bool> &doneFlag() { return m_done; }
    QTimer *timer1() const { return m_timer1; }
    // The serial port to the controller (ComPort1), open from start-up to shutdown.
    SerialPort &comPort1() { return m_comPort1; }

    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    // The editor's values as one record, through the single binding layer.
    EditorState editorState() const;
    void showState(const EditorState &state);
    // Decodes the image buffer into the editor / encodes the editor into the image buffer.
    void showImage();
    void encodeEditor();

    QAction *action(const char *name) const;
    QTreeWidget *tree() const { return m_tree; }
    // A content area, built and bound on first use; the window builds only the area in front
    // at start, so that opening it costs little more than an empty window.
    QWidget *area(Area area);
    void buildAllAreas();
    QWidget *frontArea() const;
    const EditorBinding &binding() const { return m_binding; }
    // Absolute index of the selected tree node, -1 when none is.
    int selectedNode() const;
    void selectNode(int node);

public slots:
    void FileNew1Execute();
    void FileOpen1Execute();
    void FileSave1Execute();
    void PrintExecute();
    void ProgrammExecute();
    void ReadConfExecute();
    void CompareConfExecute();
    void ComPortConfigExecute();
    void AbautExecute();
    void N7Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;
    // Every way of closing ends here: the port and the configuration are remembered.
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void FormClose();
    void TreeView1Change();
    void pageControlChange(Area area, int page);
    void buildActions();
    void buildMenu();
    QToolBar *buildToolBar(QWidget *parent);
    void buildStatusBar();
    QWidget *buildCentre();

    ImageBuffer m_image;
    SerialPort m_comPort1;
    Awaitable<bool> m_done{false};
    QTimer *m_timer1 = nullptr;
    QTreeWidget *m_tree = nullptr;
    std::array<QTreeWidgetItem *, kNodeCount> m_nodes{};
    QStackedWidget *m_stack = nullptr;
    std::array<QWidget *, kAreaCount> m_areas{};
    std::array<QLabel *, kStatusPanels> m_panels{};
    bool m_settingPage = false;
    bool m_placed = false;
    QFileDialog *m_openDialog1 = nullptr;
    QFileDialog *m_saveDialog1 = nullptr;
    EditorBinding m_binding;
    FieldRules m_rules;
};

// The single main window of the run.
extern TForm1 *Form1;

// The six content areas, each built with its editor controls named as the binding expects.
QWidget *BuildArea(Area area, QWidget *parent);

} // namespace gsm
