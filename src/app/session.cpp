// The window's frame in time: start-up, shutdown, the About window, the port dialog, and the
// Open and Save commands on configuration files.

#include "aboutdialog.h"
#include "configfile.h"
#include "guardedapplication.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "portdialog.h"
#include "settingsfile.h"
#include "translate.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

#include <exception>

namespace gsm {

namespace {

// Both are plain names, so they follow the current directory of the moment they are used.
const QString kDefaultConfig = QStringLiteral("default.cnt");
const QString kFallbackPort = QStringLiteral("COM2");

const QString kOpenCaption = QStringLiteral("Open configuration file");
const QString kSaveCaption = QStringLiteral("Save configuration file");

QFileDialog *makeFileDialog(QWidget *parent, const char *name, const QString &title,
                            QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent, title);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Configuration files (*.cnt)"));
    dialog->setDefaultSuffix(QStringLiteral("cnt"));
    // Save asks its own question before replacing a file; the dialog must not ask first.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

// The file the user chose, or nothing when the dialog was cancelled.
QString runFileDialog(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QString name = dialog->selectedFiles().value(0);
    // A path typed in full leaves the dialog where it was; the next use starts from the
    // chosen file's folder, with its name, however it was chosen.
    if (!name.isEmpty()) {
        dialog->setDirectory(QFileInfo(name).absolutePath());
        dialog->selectFile(QFileInfo(name).fileName());
    }
    return name;
}

} // namespace

QFileDialog *MainWindow::openDialog()
{
    if (!m_openDialog1)
        m_openDialog1 = makeFileDialog(this, "OpenDialog1", kOpenCaption, QFileDialog::AcceptOpen);
    return m_openDialog1;
}

QFileDialog *MainWindow::saveDialog()
{
    if (!m_saveDialog1)
        m_saveDialog1 = makeFileDialog(this, "SaveDialog1", QStringLiteral("Save configuration"),
                                       QFileDialog::AcceptSave);
    return m_saveDialog1;
}

void MainWindow::restoreSession()
{
    try {
        // The tree is already fully expanded by the constructor; doing it again here would
        // only lay the tree out a second time.
        QString port = m_port.portName();
        // A failed read may already have set a name; the fallback replaces it.
        if (ReadProgramSettings(port) != ReadResult::Ok)
            port = kFallbackPort;
        m_port.setPortName(port);

        if (ReadConfigFile(kDefaultConfig, m_image) != ReadResult::Ok)
            BuildStandardConfiguration(m_image);
        showImage();
        setStatusText(0, kDefaultConfig);

        // The window is not shown yet, so the port's error comes before it.
        const bool opened = m_port.open();
        showLink(LinkText(m_port));
        if (!opened) {
            ShowErrorBox(nullptr, m_port.errorString());
            return;
        }
    } catch (...) {
        ShowErrorBox(nullptr, CurrentErrorMessage());
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveSession();
    event->accept();
}

void MainWindow::saveSession()
{
    // Each step runs whatever the one before it did, and nothing is reported: the next start
    // falls back for whatever it cannot read.
    WriteProgramSettings(m_port.portName());
    encodeEditor();
    WriteConfigFile(kDefaultConfig, m_image);
}

void MainWindow::openFile()
{
    const QString name = runFileDialog(openDialog());
    if (name.isEmpty())
        return;
    switch (ReadConfigFile(name, m_image)) {
    case ReadResult::Ok:
        showImage();
        setStatusText(0, name);
        return;
    case ReadResult::UnknownFormat:
        ShowMessageBox(this, QMessageBox::Warning, kOpenCaption,
                       QStringLiteral("Unknown format of a file"));
        return;
    case ReadResult::CannotOpen:
        ShowMessageBox(this, QMessageBox::Warning, kOpenCaption,
                       QStringLiteral("It is impossible to open a file."));
        return;
    }
}

void MainWindow::saveAs()
{
    QFileDialog *dialog = saveDialog();
    dialog->selectFile(statusText(0));
    // The editor shows exactly what is stored, even when the user then cancels.
    encodeEditor();
    showImage();

    const QString name = runFileDialog(dialog);
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(name) &&
        ShowMessageBox(this, QMessageBox::Warning, kSaveCaption,
                       QStringLiteral("File already exist.\nDo You want to replace it."),
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (WriteConfigFile(name, m_image) != SaveResult::Ok) {
        ShowMessageBox(this, QMessageBox::Warning, kSaveCaption,
                       QStringLiteral("It is impossible to save a file."));
        return;
    }
    setStatusText(0, name);
}

void MainWindow::configurePort()
{
    PortDialog dialog(
        m_port, [this](const QString &text) { showLink(text); }, this);
    dialog.exec();
}

void MainWindow::showLink(const QString &text)
{
    setStatusText(1, text);
    m_panels[1]->setToolTip(LinkToolTip(m_port));
}

void MainWindow::showAbout()
{
    AboutDialog box(this);
    box.exec();
}

} // namespace gsm
