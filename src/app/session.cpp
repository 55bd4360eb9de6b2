// The window's frame in time: start-up, shutdown, the About window, the port dialog, and the
// Open and Save commands on configuration files.

#include "aboutdialog.h"
#include "configfile.h"
#include "configtext.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "outputfile.h"
#include "portdialog.h"
#include "readsource.h"
#include "settingsfile.h"
#include "transferdialog.h"
#include "translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include <exception>

namespace gsm {

namespace {

// Both are plain names, so they follow the current directory of the moment they are used.
const QString kDefaultConfig = QStringLiteral("default.cnt");
const QString kFallbackPort = QStringLiteral("COM2");
// More than any configuration file; a damaged one is kept up to this size.
constexpr qint64 kDamagedDefaultLimit = 1 << 20;

QString openCaption()
{
    return QCoreApplication::translate("gsm::MainWindow", "Open configuration file");
}

QString saveCaption()
{
    return QCoreApplication::translate("gsm::MainWindow", "Save configuration file");
}

QFileDialog *makeFileDialog(QWidget *parent, const char *name, const QString &title,
                            QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent, title);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilter(
        QCoreApplication::translate("gsm::MainWindow", "Configuration files (*.cnt)"));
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
        m_openDialog1 = makeFileDialog(this, "OpenDialog1", openCaption(), QFileDialog::AcceptOpen);
    return m_openDialog1;
}

QFileDialog *MainWindow::saveDialog()
{
    if (!m_saveDialog1)
        m_saveDialog1 =
            makeFileDialog(this, "SaveDialog1", tr("Save configuration"), QFileDialog::AcceptSave);
    return m_saveDialog1;
}

QFileDialog *MainWindow::compareDialog()
{
    if (!m_compareDialog1) {
        m_compareDialog1 = makeFileDialog(
            this, "CompareDialog1", tr("Compare with configuration file"), QFileDialog::AcceptOpen);
        // The file to compare with is usually beside the one that was opened.
        m_compareDialog1->setDirectory(openDialog()->directory());
    }
    return m_compareDialog1;
}

void MainWindow::useFilesFolder(const QString &folder, const QString &dialogFolder)
{
    m_filesFolder = folder;
    for (QFileDialog *dialog : {openDialog(), saveDialog()})
        dialog->setDirectory(dialogFolder);
}

QString MainWindow::ownFile(const QString &name) const
{
    // A plain name follows the current directory of the moment it is used.
    return m_filesFolder.isEmpty() ? name : m_filesFolder + QLatin1Char('/') + name;
}

void MainWindow::restoreSession()
{
    // The tree is already fully expanded by the constructor; doing it again here would
    // only lay the tree out a second time.
    QString port = m_port.portName();
    // A failed read may already have set a name; the fallback replaces it.
    if (!ReadProgramSettings(ownFile(QString::fromLatin1(kSettingsFileName)), port))
        port = kFallbackPort;
    m_port.setPortName(port);

    ImageBuffer image;
    if (!ReadConfigFile(ownFile(kDefaultConfig), image)) {
        BuildStandardConfiguration(image);
        // Its bytes are kept before the close writes over them: they may be all that is
        // left of a configuration.
        m_defaultDamaged = QFileInfo(ownFile(kDefaultConfig)).isFile();
    }
    m_document.reset(image, kDefaultConfig);

    const Result<> opened = m_port.open();
    showLink(LinkText(m_port));
    if (!opened)
        m_portProblem = opened.error().reason();
}

void MainWindow::showStartProblems()
{
    // Over the window, which the user sees behind it, and blocking only that window.
    if (!m_portProblem.isEmpty())
        ShowMessageBox(this, QMessageBox::Critical, kApplicationTitle,
                       std::exchange(m_portProblem, QString()), QMessageBox::Ok, {},
                       Qt::WindowModal);
}

void MainWindow::takeRequest(const QString &name)
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    if (name.isEmpty())
        return;
    m_requestedFiles << name;
    takeRequestedFiles();
}

void MainWindow::takeRequestedFiles()
{
    // A file opened under an open dialog would change what that dialog is about: it waits.
    if (QApplication::activeModalWidget() || m_closingOnSignal) {
        if (!m_closingOnSignal)
            QTimer::singleShot(200, this, [this] { takeRequestedFiles(); });
        return;
    }
    while (!m_requestedFiles.isEmpty() && !QApplication::activeModalWidget())
        openConfiguration(m_requestedFiles.takeFirst());
    if (!m_requestedFiles.isEmpty())
        QTimer::singleShot(200, this, [this] { takeRequestedFiles(); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The station's units under way end and are recorded before anything else closes.
    if (m_production && m_production->isRunning()) {
        event->ignore();
        m_production->stopThen([this] { close(); });
        return;
    }
    const Result<> saved = saveSession();
    if (saved || m_closingOnSignal) {
        event->accept();
        return;
    }
    // The configuration would be lost without a word: the user decides.
    QMessageBox box(QMessageBox::Warning, kApplicationTitle,
                    tr("The configuration cannot be kept in %1: %2.\n"
                       "Save it in another file, or it is lost when the program closes.")
                        .arg(kDefaultConfig, saved.error().reason()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("CloseWithoutDefaultBox"));
    box.button(QMessageBox::Save)->setText(tr("&Save As..."));
    box.button(QMessageBox::Discard)->setText(tr("Close &without saving"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    const bool savedAs = !m_closingOnSignal && answer == QMessageBox::Save && saveAs();
    // A signal while the question or the Save dialog was open declined it: the system is
    // ending the session.
    if (m_closingOnSignal || answer == QMessageBox::Discard || savedAs)
        event->accept();
    else
        event->ignore();
}

Result<> MainWindow::saveSession()
{
    // The settings file's failure is silent: the next start falls back to COM2.
    (void)WriteProgramSettings(ownFile(QString::fromLatin1(kSettingsFileName)), m_port.portName());
    if (m_defaultDamaged)
        keepDamagedDefault();
    Result<> saved = m_document.saveCopy(ownFile(kDefaultConfig), SaveMode::Automatic);
    if (saved)
        m_defaultDamaged = false;
    return saved;
}

void MainWindow::keepDamagedDefault()
{
    // What cannot be kept is lost silently, as the damaged file itself would be.
    if (const Result<QByteArray> bytes =
            files::ReadRegularFile(ownFile(kDefaultConfig), kDamagedDefaultLimit))
        (void)files::SaveWhole(ownFile(kDefaultConfig + QStringLiteral(".bad")),
                               SaveMode::Automatic, [&bytes] { return *bytes; });
}

void MainWindow::closeOnSignal()
{
    // Logout and shutdown do not wait for answers: every question open now is declined, and
    // the close asks none.
    m_closingOnSignal = true;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *dialog = qobject_cast<QDialog *>(w);
            dialog && dialog->isVisible() && !qobject_cast<TransferDialog *>(dialog))
            dialog->reject();
    close();
}

void MainWindow::openFile()
{
    const QString name = runFileDialog(openDialog());
    if (!name.isEmpty())
        openConfiguration(name);
}

void MainWindow::openConfiguration(const QString &name)
{
    if (const Result<> opened = m_document.open(name, commandName(m_actions.open)); !opened)
        reportRefusedFile(name, opened.error());
}

void MainWindow::compareWithFile()
{
    const QString name = runFileDialog(compareDialog());
    if (name.isEmpty())
        return;
    ImageBuffer file;
    if (const Result<> read = ReadConfigFile(name, file); !read) {
        reportRefusedFile(name, read.error());
        return;
    }
    showFileDifferences(name, file);
}

void MainWindow::reportRefusedFile(const QString &name, const Error &error)
{
    // The reader's reason is the message: "Unknown format of a file" or "It is impossible to
    // open a file."; under it, which file and what the reader found.
    const QString file = QDir::toNativeSeparators(name);
    ShowMessageBox(this, QMessageBox::Warning, openCaption(), error.reason(), QMessageBox::Ok,
                   error.detail().isEmpty() ? file : tr("%1: %2").arg(file, error.detail()));
}

bool MainWindow::saveAs()
{
    QFileDialog *dialog = saveDialog();
    dialog->selectFile(m_document.fileName());
    // The editor shows exactly what is stored, even when the user then cancels.
    showStored();

    const QString name = runFileDialog(dialog);
    if (name.isEmpty())
        return false;
    // Only a configuration is replaced, and only once the user says so.
    if (const Result<> allowed = files::CheckOutputFile(name, files::OutputKind::Configuration);
        !allowed) {
        ShowMessageBox(this, QMessageBox::Warning, saveCaption(),
                       tr("%1: %2").arg(Brief(name), allowed.error().reason()));
        return false;
    }
    if (QFileInfo::exists(name) &&
        ShowMessageBox(this, QMessageBox::Warning, saveCaption(),
                       tr("File already exist.\nDo You want to replace it."),
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (!m_document.saveAs(name)) {
        ShowMessageBox(this, QMessageBox::Warning, saveCaption(),
                       tr("It is impossible to save a file."));
        return false;
    }
    return true;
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
