// The program's life cycle in the window: start-up and shutdown with their files, Open and
// Save, the port dialog, the About window, errors raised by handlers, and a second start.

#include "aboutdialog.h"
#include "clicklabel.h"
#include "configfile.h"
#include "configfolder.h"
#include "devicelistdialog.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "portdialog.h"
#include "pseudoterminal.h"
#include "serialport.h"
#include "testsupport.h"
#include "translate.h"
#include "translations.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace gsm;
using gsm::test::StandardImage;

// Registers EditorState with Qt's meta-type system, so values of it can be held in a QVariant.
Q_DECLARE_METATYPE(gsm::EditorState)

namespace {

// Why a write failed, empty when it did not: a readable failure.
QString reasonOf(const Result<void> &result)
{
    // Result<void> tests true on success, so a successful write gives an empty string.
    // QCOMPARE(reasonOf(...), QString()) then prints the failure's own reason instead of a bare
    // false.
    return result ? QString() : result.error().reason();
}

// Generous: the machines running the tests are shared.
constexpr int kPatienceMs = 30000;

// The settings file GSMProg.cfg starts with these bytes. The startUp row whose header differs in
// its capitals shows such a file is ignored and COM2 is used.
const QByteArray kSettingsHeader = "[GSMProgCfg]";
// The settings file ends with these fixed bytes. The startUp row with only the last of them
// changed also falls back to COM2.
const QByteArray kTrailer = QByteArray::fromHex("8542b820");

// Lays out a settings file as header, one port byte and trailer. settingsBytes(3) gives the 12
// header characters, the byte 3 and the 4 trailer bytes, 17 bytes in all. The same count is
// spelled out for the literal in startUp_data.
QByteArray settingsBytes(int port, const QByteArray &trailer = kTrailer)
{
    return kSettingsHeader + char(port) + trailer;
}

// Lays out a configuration file as header, the kImageSize image bytes and the image's check byte.
// A complete file is 285 bytes, as open_data's reason states, and dropping the check byte leaves
// 284.
QByteArray configBytes(const ImageBuffer &image)
{
    QByteArray bytes(kConfigFileHeader);
    bytes.append(reinterpret_cast<const char *>(image.bytes.data()), int(kImageSize));
    bytes.append(char(image.imageCheckByte()));
    return bytes;
}

// A configuration that differs from the standard one in what the editor shows.
ImageBuffer customImage()
{
    ImageBuffer image = StandardImage();
    // Starts from the standard image's editor view, so every field not set below keeps its
    // standard value when EditorToImage writes the state back.
    EditorState state = ImageToEditor(image);
    state.password = "ABCD1234";
    state.connectTime = 25;
    state.smsOnExternalPowerDown = false;
    EditorToImage(state, image);
    image.bytes[200] = 0x5A; // a byte the editor never shows travels with the image
    return image;
}

// What the editor would show for `image`. Tests compare it with binding().read() to check the
// editor and the document agree.
EditorState shown(ImageBuffer image)
{
    return ImageToEditor(image);
}

// The 256 bytes of the controller's memory, without the check slot.
QByteArray imageOf(const ImageBuffer &image)
{
    // Leaves out the check byte after kImageSize. Comparisons through it ignore whether the check
    // slot was recomputed; open() compares the whole bytes array where the check slot matters.
    return QByteArray(reinterpret_cast<const char *>(image.bytes.data()), int(kImageSize));
}

// Every COM name points at a device that does not exist, unless a test maps it.
void unmapPorts()
{
    // Runs from init before each test, so a mapping made by one test never carries into the next.
    // For n = 3, GSMPROG_COM3 becomes /nonexistent/ttyGSM3, and a port opened under that name
    // fails.
    for (int n = 1; n <= 8; ++n)
        qputenv(qPrintable(QStringLiteral("GSMPROG_COM%1").arg(n)),
                QByteArray("/nonexistent/ttyGSM") + QByteArray::number(n));
}

void mapPort(const QString &name, const QString &device)
{
    // mapPort("COM2", dev) sets GSMPROG_COM2 to dev in the local 8-bit encoding. The window opens
    // its port during start(), so the mapping must come first; closeWritesBothFiles maps again
    // before its second start.
    qputenv(qPrintable(QStringLiteral("GSMPROG_") + name), device.toLocal8Bit());
}

// What a message box showed.
struct BoxSeen
{
    // Set only when the step ran, so a test can tell a box that never came from one whose fields
    // are empty.
    bool seen = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Read while the box is up, by scanning the top-level widgets for a visible MainWindow.
    bool mainWindowVisible = false;
    QString detail; // the informative text under the text
    Qt::WindowModality modality = Qt::NonModal;
    bool overMainWindow = false; // a child of the main window
    // Compares the box's width with its title's width in the bold form of the box's font, as an
    // estimate of what the title bar shows.
    bool captionFits = false;    // as wide as its caption in the title bar's bold font
};

// What a file dialog showed when it opened.
struct DialogSeen
{
    bool seen = false;
    // Kept so a test can tell which QFileDialog object appeared.
    QFileDialog *dialog = nullptr;
    QString title;
    // Captured as the dialog opens, before the answer types a path, so it shows the folder the
    // dialog started in.
    QString directory;
    QString fileName;
};

// Answers the program's modal windows in turn, as a user would, from the test's script. Each
// step names the kind of window it answers and waits for it; its answer runs from the event
// loop, so an answer that opens another modal window (OK in the port dialog that fails) can
// be answered by the next step. A window that no step expects is closed and reported.
class Answerer : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    // Polls for modal windows every 10 ms. The clock starts here, and init makes a new Answerer
    // for each test, so the patience limit counts from the start of that test.
    Answerer()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
        m_clock.start();
    }

    // Queues a step that matches any window qobject_cast can turn into W, subclasses included, and
    // hands the answer the typed pointer. Steps are matched strictly in the order they were
    // queued.
    template <typename W> void then(std::function<void(W *)> answer)
    {
        m_steps.push_back({[](QWidget *w) { return qobject_cast<W *>(w) != nullptr; },
                           [answer](QWidget *w) { answer(qobject_cast<W *>(w)); }});
    }

    // A message box: records it, then presses `button`.
    void box(BoxSeen *seen, QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        // Everything is read before the button is pressed, since pressing closes the box.
        then<QMessageBox>([seen, button](QMessageBox *b) {
            seen->seen = true;
            seen->caption = b->windowTitle();
            seen->text = b->text();
            seen->icon = b->icon();
            seen->buttons = b->standardButtons();
            seen->detail = b->informativeText();
            seen->modality = b->windowModality();
            // True only when the box's direct parent is a MainWindow, not just any window of the
            // program.
            seen->overMainWindow = qobject_cast<MainWindow *>(b->parentWidget()) != nullptr;
            QFont bold = b->font();
            bold.setBold(true);
            seen->captionFits = b->width() > QFontMetrics(bold).horizontalAdvance(b->windowTitle());
            const auto tops = QApplication::topLevelWidgets();
            seen->mainWindowVisible = std::any_of(tops.begin(), tops.end(), [](QWidget *w) {
                return qobject_cast<MainWindow *>(w) && w->isVisible();
            });
            // A box that lacks the requested button is rejected rather than left open. The test's
            // own checks on `seen` then show the mismatch.
            if (QAbstractButton *press = b->button(button))
                press->click();
            else
                b->reject();
        });
    }

    // A file dialog: records it, then chooses `path`, or cancels when it is empty.
    void file(DialogSeen *seen, const QString &path)
    {
        // The path is typed into the dialog's name field and accepted, so the program receives it
        // through its normal accept path.
        then<QFileDialog>([seen, path](QFileDialog *d) {
            seen->seen = true;
            seen->dialog = d;
            seen->title = d->windowTitle();
            seen->directory = d->directory().absolutePath();
            // fileNameEdit is the object name of the name field in Qt's widget-based file dialog.
            // Where no such field is found, the dialog is cancelled, since no path can be typed.
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (edit)
                seen->fileName = edit->text();
            if (path.isEmpty() || !edit) {
                d->reject();
                return;
            }
            edit->setText(path);                 // typed by the user
            // accept is virtual, so the cast still reaches QFileDialog's own accept.
            static_cast<QDialog *>(d)->accept(); // as the dialog's own button does
        });
    }

    // verifyAnswered waits on this: no steps left and no answer still queued to run.
    bool done() const { return m_steps.empty() && !m_pending; }
    QStringList unexpected() const { return m_unexpected; }

private:
    // A queued answer: `matches` decides whether the current modal window is the one it waits for.
    struct Step
    {
        std::function<bool(QWidget *)> matches;
        Answer answer;
    };

    void poll()
    {
        // Only the window Qt reports as the active modal one is considered. A non-modal window is
        // never answered or reported.
        QWidget *w = QApplication::activeModalWidget();
        // While an answer is queued, the window it will act on is still up; skipping here keeps
        // the next step from taking the same window.
        if (!w || !w->isVisible() || m_pending)
            return;
        // Once the test has run past its patience, any modal window is closed and reported, so a
        // nested event loop that no step answers cannot hang the test.
        if (m_clock.elapsed() > kPatienceMs) {
            m_unexpected << QStringLiteral("still open after the test's patience: ") +
                                w->windowTitle();
            closeWindow(w);
            return;
        }
        // With steps left, a window that does not match is left alone. It may be one the last
        // answer is still closing. Only with no steps left is a window unexpected.
        if (m_steps.empty() || !m_steps.front().matches(w)) {
            if (m_steps.empty()) {
                m_unexpected << describe(w);
                closeWindow(w);
            }
            return; // the expected window comes when the last answer has taken effect
        }
        // Copied out before pop_front, which destroys the step that holds it.
        Answer answer = m_steps.front().answer;
        m_steps.pop_front();
        m_pending = true;
        // The answer runs from a later event, not inside this timer callback. A nested modal loop
        // that the answer starts can then still have its own windows seen by later polls. `w` is
        // the call's context object, so Qt drops the call if that window is deleted first.
        QTimer::singleShot(0, w, [this, w, answer] {
            m_pending = false;
            answer(w);
        });
    }

    // Text for the report of an unexpected window: title and text for a message box, class name
    // and title otherwise.
    static QString describe(QWidget *w)
    {
        if (auto *b = qobject_cast<QMessageBox *>(w))
            return b->windowTitle() + QStringLiteral(": ") + b->text();
        return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(": ") +
               w->windowTitle();
    }

    // A dialog is rejected, so the exec() that showed it returns Rejected. Other windows are asked
    // to close.
    static void closeWindow(QWidget *w)
    {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    // A deque, so the front step is removed cheaply as each window is answered.
    std::deque<Step> m_steps;
    bool m_pending = false;
    QStringList m_unexpected;
};

// Receives what the About window asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Talks to the X server directly, to find and close the windows of other processes.
class X11Desktop
{
public:
    // Connects to the display named by DISPLAY. On a failed connection, m_ok stays false and the
    // destructor still disconnects the connection object xcb_connect returned.
    X11Desktop() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        // Window searches start from the root window of the first screen the server lists.
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        // Interned once here, so requestClose and titleOf need no round trip of their own for
        // them.
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
        m_netWmName = atom("_NET_WM_NAME");
        m_ok = true;
    }
    ~X11Desktop() { xcb_disconnect(m_c); }
    X11Desktop(const X11Desktop &) = delete;
    X11Desktop &operator=(const X11Desktop &) = delete;

    bool ok() const { return m_ok; }

    // Windows titled exactly `title`, at the top level or just inside a frame; only the mapped
    // ones unless `evenUnmapped`.
    QList<xcb_window_t> windowsTitled(const QString &title, bool evenUnmapped = false)
    {
        // Searches two levels: each child of the root, and that child's own children. A window
        // manager puts a program's window inside a frame, and without one the window is itself a
        // child of the root.
        QList<xcb_window_t> found;
        for (xcb_window_t top : children(m_root)) {
            for (xcb_window_t w : QList<xcb_window_t>{top} + children(top))
                if ((evenUnmapped || mapped(w)) && titleOf(w) == title)
                    found << w;
        }
        return found;
    }

    // Reads WM_TRANSIENT_FOR, the window a dialog stands over. Returns 0 when the property is
    // missing or shorter than one window id.
    xcb_window_t transientFor(xcb_window_t w)
    {
        const QByteArray v = property(w, XCB_ATOM_WM_TRANSIENT_FOR);
        return v.size() >= 4 ? *reinterpret_cast<const xcb_window_t *>(v.constData()) : 0;
    }

    // What the close button of the title bar sends.
    void requestClose(xcb_window_t w)
    {
        // Sends WM_PROTOCOLS with WM_DELETE_WINDOW, the message a title bar's close button makes
        // the window manager send. The program handles it as a user's close rather than being
        // killed.
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = m_protocols;
        ev.data.data32[0] = m_delete;
        ev.data.data32[1] = XCB_CURRENT_TIME;
        // With propagation off and an empty event mask, the X server delivers the event to the
        // client that created the window. The flush sends the request at once instead of leaving
        // it in xcb's buffer.
        xcb_send_event(m_c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
        xcb_flush(m_c);
    }

private:
    // only_if_exists is 0, so the server creates the atom if needed. A missing reply gives
    // XCB_ATOM_NONE. xcb replies are malloc'd, hence free.
    xcb_atom_t atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    // A window that has gone, or any failed query, gives no reply and so an empty list.
    QList<xcb_window_t> children(xcb_window_t w)
    {
        QList<xcb_window_t> list;
        if (auto *r = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr)) {
            const xcb_window_t *c = xcb_query_tree_children(r);
            for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
                list << c[i];
            std::free(r);
        }
        return list;
    }
    // Viewable means mapped with all ancestors mapped as well. A missing reply, for a window
    // already destroyed, counts as not mapped.
    bool mapped(xcb_window_t w)
    {
        auto *r = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
        const bool yes = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return yes;
    }
    // Reads up to 1024 32-bit units of the property, of any type, without deleting it. A missing
    // property or a failed request gives an empty array.
    QByteArray property(xcb_window_t w, xcb_atom_t prop)
    {
        QByteArray v;
        if (auto *r = xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 0, w, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                nullptr)) {
            v = QByteArray(static_cast<const char *>(xcb_get_property_value(r)),
                           xcb_get_property_value_length(r));
            std::free(r);
        }
        return v;
    }
    // Prefers the UTF-8 _NET_WM_NAME. A window without it is read from WM_NAME as Latin-1.
    QString titleOf(xcb_window_t w)
    {
        const QByteArray net = property(w, m_netWmName);
        return net.isEmpty() ? QString::fromLatin1(property(w, XCB_ATOM_WM_NAME))
                             : QString::fromUtf8(net);
    }

    // Owned by this object and disconnected in the destructor, which is why copying is deleted.
    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_delete = XCB_ATOM_NONE;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    bool m_ok = false;
};

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp_data();
    void startUp();
    void portThatWillNotOpenIsReportedOverTheWindow();
    void closeWritesBothFiles_data();
    void closeWritesBothFiles();
    void closeThatCannotSave_data();
    void closeThatCannotSave();
    void signalWhileTheCloseAsks_data();
    void signalWhileTheCloseAsks();
    void damagedDefaultIsKept();

    void fileDialogs();
    void open_data();
    void open();
    void openGivenFileSaysWhy_data();
    void openGivenFileSaysWhy();
    void reasonsInTheWindowsLanguage_data();
    void reasonsInTheWindowsLanguage();
    void save_data();
    void save();
    void cancelledSaveStillNormalisesTheEditor();

    void portDialog_data();
    void portDialog();
    void portDialogWithoutChoice();
    void portDialogBindsADevice();
    void portDialogReportsBindingsItCannotSave();

    void about();

    void secondStartIsRefused();
    void signalClosesAsTheUserWould_data();
    void signalClosesAsTheUserWould();
    void commandLine_data();
    void commandLine();

private:
    // Creates the window in the temporary directory and runs its start-up.
    void start();
    // Waits until every queued step has been answered, then fails with the list of windows no step
    // expected. Each action that may open modal windows is followed by it, because answers run
    // asynchronously.
    void verifyAnswered()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_answerer->done(), kPatienceMs);
        QVERIFY2(m_answerer->unexpected().isEmpty(),
                 qPrintable(m_answerer->unexpected().join(QLatin1Char('\n'))));
    }

    // The test's own folder, made current in init. The window reads and writes GSMProg.cfg and
    // default.cnt there.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldDir;
    // A pseudo terminal whose device tests map to a COM name when the port should open.
    std::unique_ptr<PseudoTerminal> m_pty;
    bool startProgram(QProcess &program, const QStringList &arguments,
                      const QProcessEnvironment &extra);
    void endProgram(QProcess &program, int signalNumber);
    // Kills a program still running and waits for its end. Scope guards call it so a failed check
    // leaves no process behind.
    static void stopProgram(QProcess &program)
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kPatienceMs);
        }
    }
    // True only with a display, a working connection, and no window of the program's title already
    // on it. The tests can then count the windows of the process they started.
    static bool x11Available()
    {
        X11Desktop desktop;
        return !qEnvironmentVariableIsEmpty("DISPLAY") && desktop.ok() &&
               desktop.windowsTitled(kApplicationTitle).isEmpty();
    }

    // cleanup destroys the window before the Answerer, so the Answerer is still alive while the
    // window goes.
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<Answerer> m_answerer;
};

// Fusion is set for every platform, so widget sizes and fonts do not depend on the desktop's
// style. captionFits compares such widths. The starting folder is kept for cleanup to restore.
void TestLifecycle::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_oldDir = QDir::currentPath();
}

// The ports are unmapped first, then a fresh temporary folder becomes current and a fresh pseudo
// terminal is made. The new Answerer restarts the patience clock.
void TestLifecycle::init()
{
    unmapPorts();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_pty = std::make_unique<PseudoTerminal>();
    QVERIFY(!m_pty->device().isEmpty());
    m_answerer = std::make_unique<Answerer>();
}

// The window goes first, then its helpers. The former folder is restored before the temporary one
// is removed, so the process is not left in a deleted folder.
void TestLifecycle::cleanup()
{
    m_form.reset();
    m_answerer.reset();
    m_pty.reset();
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
}

// restoreSession reads the files, and problems are shown only after show(). A start-up error box
// therefore has a visible main window under it, which portThatWillNotOpenIsReportedOverTheWindow
// checks.
void TestLifecycle::start()
{
    m_form = std::make_unique<MainWindow>();
    m_form->restoreSession();
    m_form->show();
    m_form->showStartProblems();
}

// Each row gives the files present at start, the port expected open, and whether the editor should
// show customImage.
void TestLifecycle::startUp_data()
{
    QTest::addColumn<bool>("hasSettings");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("hasConfig");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("custom"); // the editor shows default.cnt, not the standard one

    const QByteArray valid = configBytes(customImage());
    QByteArray wrongCheck = valid;
    // Flips the lowest bit of the last byte, the check byte, so the image no longer matches it.
    wrongCheck[wrongCheck.size() - 1] = char(wrongCheck.back() ^ 0x01);
    QByteArray lowerHeader = valid;
    // Changes the header's second byte; the rest of the file stays valid.
    lowerHeader[1] = 'g';

    // Without files, the start uses COM2 and the standard image.
    QTest::newRow("no files") << false << QByteArray() << false << QByteArray() << "COM2" << false;
    QTest::newRow("both valid") << true << settingsBytes(3) << true << valid << "COM3" << true;
    QTest::newRow("settings name COM5")
        << true << settingsBytes(5) << true << valid << "COM5" << true;
    // Only the trailer's last byte differs. The settings are ignored, so COM2, while a valid
    // default.cnt is still loaded.
    QTest::newRow("settings with a wrong trailer")
        << true << settingsBytes(3, QByteArray::fromHex("8542b821")) << true << valid << "COM2"
        << true;
    // A settings file cut after its header gives COM2, and default.cnt is still used.
    QTest::newRow("settings of the header alone")
        << true << kSettingsHeader << true << valid << "COM2" << true;
    // 17 bytes: the 12-character header in other capitals, the port byte 3 and the four trailer
    // bytes.
    QTest::newRow("settings with another header")
        << true << QByteArray("[GSMPROGCFG]\x03\x85\x42\xb8\x20", 17) << false << QByteArray()
        << "COM2" << false;
    // Port 9 is not accepted and gives COM2, while 7 is, as portDialogWithoutChoice shows.
    QTest::newRow("settings naming port 9")
        << true << settingsBytes(9) << false << QByteArray() << "COM2" << false;
    // The settings still give COM4 while the damaged default.cnt is passed over for the standard
    // image, with no message, as startUp's verifyAnswered demands.
    QTest::newRow("default.cnt with a wrong check byte")
        << true << settingsBytes(4) << true << wrongCheck << "COM4" << false;
    QTest::newRow("default.cnt with another header")
        << false << QByteArray() << true << lowerHeader << "COM2" << false;
    QTest::newRow("default.cnt empty")
        << false << QByteArray() << true << QByteArray() << "COM2" << false;
}

// Writes the row's files, maps only the expected port to the pseudo terminal, and starts. The
// expected port is the only one that can open.
void TestLifecycle::startUp()
{
    QFETCH(bool, hasSettings);
    QFETCH(QByteArray, settings);
    QFETCH(bool, hasConfig);
    QFETCH(QByteArray, config);
    QFETCH(QString, port);
    QFETCH(bool, custom);

    if (hasSettings)
        test::WriteFileBytes(QStringLiteral("GSMProg.cfg"), settings);
    if (hasConfig)
        test::WriteFileBytes(QStringLiteral("default.cnt"), config);
    mapPort(port, m_pty->device());

    start();
    // No steps are queued, so any message box at all is reported as unexpected.
    verifyAnswered(); // no message at all

    QCOMPARE(m_form->port().portName(), port);
    QVERIFY(m_form->port().isOpen());
    // Panel 1 of the status bar names the open port, and panel 0 the current file.
    QCOMPARE(m_form->statusText(1), port);
    QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
    const ImageBuffer expected = custom ? customImage() : StandardImage();
    QCOMPARE(imageOf(m_form->document().image()), imageOf(expected));
    QVERIFY(m_form->binding().read() == shown(expected));
    // Every tree item with children is expanded once the start is done.
    for (QTreeWidgetItemIterator it(m_form->tree()); *it; ++it)
        QVERIFY((*it)->childCount() == 0 || (*it)->isExpanded());
}

// COM3 is left unmapped, so the start's open fails. The box must be a Critical, window-modal child
// of the visible main window. The port keeps the name COM3 while panel 1 shows NC.
void TestLifecycle::portThatWillNotOpenIsReportedOverTheWindow()
{
    test::WriteFileBytes(QStringLiteral("GSMProg.cfg"), settingsBytes(3)); // COM3 leads nowhere
    BoxSeen error;
    m_answerer->box(&error);

    start();
    verifyAnswered();

    QVERIFY(error.seen);
    QCOMPARE(error.caption, kApplicationTitle);
    QCOMPARE(error.icon, QMessageBox::Critical);
    QCOMPARE(error.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(error.text.startsWith(QStringLiteral("Unable to open com port")),
             qPrintable(error.text));
    QVERIFY(error.mainWindowVisible);
    QVERIFY(error.overMainWindow);
    QCOMPARE(error.modality, Qt::WindowModal);
    QVERIFY(!m_form->port().isOpen());
    QCOMPARE(m_form->port().portName(), QStringLiteral("COM3"));
    QCOMPARE(m_form->statusText(1), QStringLiteral("NC"));
    QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
    QVERIFY(m_form->binding().read() == shown(StandardImage()));
}

// The COM4 row leaves its port unmapped, so the start shows an error; the close must still write
// the settings naming COM4.
void TestLifecycle::closeWritesBothFiles_data()
{
    QTest::addColumn<int>("startPort");
    QTest::addColumn<bool>("portOpens");
    QTest::newRow("COM3, open") << 3 << true;
    QTest::newRow("COM7 from the settings file") << 7 << true;
    QTest::newRow("COM4, not open") << 4 << false;
}

void TestLifecycle::closeWritesBothFiles()
{
    QFETCH(int, startPort);
    QFETCH(bool, portOpens);
    const QString portName = QStringLiteral("COM%1").arg(startPort);
    // Starts from customImage, whose byte 200 the editor does not show, to prove such bytes
    // survive the close.
    test::WriteFileBytes(QStringLiteral("GSMProg.cfg"), settingsBytes(startPort));
    test::WriteFileBytes(QStringLiteral("default.cnt"), configBytes(customImage()));
    BoxSeen error;
    if (portOpens)
        mapPort(portName, m_pty->device());
    else
        m_answerer->box(&error);
    start();
    verifyAnswered();

    // An edit that is not saved by hand is kept all the same.
    EditorState edited = m_form->binding().read();
    edited.password = "NEWPASS1";
    edited.armDelay = 40;
    m_form->binding().show(edited);
    // The document's image supplies the bytes the editor does not show, and the editor's state is
    // written over it. This is what default.cnt must hold afterwards.
    ImageBuffer expected = m_form->document().image(); // bytes 180..255 travel unchanged
    EditorToImage(m_form->binding().read(), expected);

    QVERIFY(m_form->close());
    verifyAnswered();
    QVERIFY(!m_form->isVisible());
    QCOMPARE(test::ReadFileBytes(QStringLiteral("GSMProg.cfg")), settingsBytes(startPort));
    QCOMPARE(test::ReadFileBytes(QStringLiteral("default.cnt")), configBytes(expected));
    // The 8 bytes right after the header hold the password just typed.
    QCOMPARE(test::ReadFileBytes(QStringLiteral("default.cnt")).mid(kConfigFileHeaderSize, 8),
             "NEWPASS1");
    QCOMPARE(expected.bytes[200], std::uint8_t(0x5A));

    // The next start finds everything as it was left.
    const EditorState left = m_form->binding().read();
    m_form.reset();
    // Mapped now, so even the COM4 row opens its port on the second start.
    mapPort(portName, m_pty->device());
    start();
    verifyAnswered();
    QCOMPARE(m_form->port().portName(), portName);
    QCOMPARE(m_form->statusText(1), portName);
    QVERIFY(m_form->binding().read() == left);
    QCOMPARE(imageOf(m_form->document().image()), imageOf(expected));
}

// Each cause is paired with the words the question's text must contain. Every cause is answered
// Discard; one row answers Cancel and one Save.
void TestLifecycle::closeThatCannotSave_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("reason"); // in the question's text

    const struct
    {
        const char *cause;
        const char *reason;
    } causes[] = {
        {"folder gone", "No such file or directory"},
        {"default.cnt is a folder", "it is a folder"},
        {"default.cnt is read-only", "read-only"},
        {"default.cnt is a FIFO", "not a regular file"},
        {"default.cnt is a symbolic link", "symbolic link"},
    };
    // addRow formats the row's name from the cause, for example "read-only, close without saving".
    for (const auto &c : causes)
        QTest::addRow("%s, close without saving", c.cause)
            << c.cause << int(QMessageBox::Discard) << c.reason;
    QTest::newRow("read-only, cancel")
        << "default.cnt is read-only" << int(QMessageBox::Cancel) << "read-only";
    QTest::newRow("folder gone, save as")
        << "folder gone" << int(QMessageBox::Save) << "No such file or directory";
}

// The configuration would be lost without a word: the close asks, and the answer decides.
void TestLifecycle::closeThatCannotSave()
{
    QFETCH(QString, cause);
    QFETCH(int, answer);
    QFETCH(QString, reason);
    // The port opens, so the only window at close is the question about default.cnt.
    mapPort(QStringLiteral("COM2"), m_pty->device());
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.cnt"));
    // Each cause is set up before the start, except "folder gone", which must let the start read
    // normally first.
    if (cause == QLatin1String("default.cnt is a folder"))
        QVERIFY(QDir().mkdir(QStringLiteral("default.cnt")));
    if (cause == QLatin1String("default.cnt is read-only")) {
        test::WriteFileBytes(QStringLiteral("default.cnt"), configBytes(customImage()));
        QVERIFY(QFile::setPermissions(QStringLiteral("default.cnt"), QFile::ReadOwner));
    }
    if (cause == QLatin1String("default.cnt is a FIFO"))
        QCOMPARE(::mkfifo("default.cnt", 0600), 0); // the start must not wait for a writer
    if (cause == QLatin1String("default.cnt is a symbolic link")) {
        test::WriteFileBytes(elsewhere, configBytes(customImage()));
        // default.cnt is made a symbolic link to a valid file elsewhere. The checks below show the
        // close leaves both the link and its target as they were.
        QVERIFY(QFile::link(elsewhere, QStringLiteral("default.cnt")));
    }
    start();
    verifyAnswered();
    EditorState edited = m_form->binding().read();
    edited.password = "KEEPME12";
    m_form->binding().show(edited);
    // The current folder is made, entered and removed after the start. A relative default.cnt can
    // then no longer be written, and the system reports No such file or directory.
    if (cause == QLatin1String("folder gone")) {
        const QString gone = m_dir->path() + QStringLiteral("/gone");
        QVERIFY(QDir().mkdir(gone));
        QVERIFY(QDir::setCurrent(gone));
        QVERIFY(QDir().rmdir(gone));
    }
    const QString saved = m_dir->filePath(QStringLiteral("saved.cnt"));

    BoxSeen question;
    DialogSeen dialog;
    m_answerer->box(&question, QMessageBox::StandardButton(answer));
    // Save leads to a file dialog after the question, answered with a path in the still-existing
    // temporary folder.
    if (answer == QMessageBox::Save)
        m_answerer->file(&dialog, saved);
    const bool closed = m_form->close();
    verifyAnswered();

    QVERIFY(question.seen);
    QVERIFY2(question.text.contains(reason), qPrintable(question.text));
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // close() reports false only for Cancel, and only then does the window stay visible.
    QCOMPARE(closed, answer != QMessageBox::Cancel);
    QCOMPARE(m_form->isVisible(), answer == QMessageBox::Cancel);
    // The saved file starts with the password typed before the close, so Save as took the editor's
    // state.
    if (answer == QMessageBox::Save)
        QCOMPARE(test::ReadFileBytes(saved).mid(kConfigFileHeaderSize, 8), "KEEPME12");
    // Whatever stood under the name is as it was.
    if (cause == QLatin1String("default.cnt is a symbolic link")) {
        QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("default.cnt"))).isSymLink());
        QCOMPARE(test::ReadFileBytes(elsewhere), configBytes(customImage()));
    }
    if (cause == QLatin1String("default.cnt is read-only"))
        QCOMPARE(test::ReadFileBytes(m_dir->filePath(QStringLiteral("default.cnt"))),
                 configBytes(customImage()));
    // The FIFO is still not a regular file, so nothing replaced it.
    if (cause == QLatin1String("default.cnt is a FIFO"))
        QVERIFY(!QFileInfo(m_dir->filePath(QStringLiteral("default.cnt"))).isFile());
}

// Logout while the close asks: the question is declined and the window closes all the same,
// whether the question or the Save dialog after it was open.
void TestLifecycle::signalWhileTheCloseAsks_data()
{
    QTest::addColumn<bool>("inSaveDialog");
    QTest::newRow("during the question") << false;
    QTest::newRow("during the Save dialog") << true;
}

// The answers call closeOnSignal instead of pressing a button. The program itself must end the
// question, or the Save dialog after it, and close.
void TestLifecycle::signalWhileTheCloseAsks()
{
    QFETCH(bool, inSaveDialog);
    mapPort(QStringLiteral("COM2"), m_pty->device());
    QVERIFY(QDir().mkdir(QStringLiteral("default.cnt"))); // cannot be written
    start();
    verifyAnswered();
    MainWindow *window = m_form.get();
    BoxSeen question; // outlives the answers that record into it
    if (inSaveDialog) {
        m_answerer->box(&question, QMessageBox::Save);
        // Queued after a box that answers Save, so this step runs only once the Save dialog is the
        // active modal window.
        m_answerer->then<QFileDialog>([window](QFileDialog *) { window->closeOnSignal(); });
    } else {
        m_answerer->then<QMessageBox>([window](QMessageBox *) { window->closeOnSignal(); });
    }
    m_form->close();
    verifyAnswered();
    QVERIFY(!m_form->isVisible());
    // The settings file is written even though the configuration could not be.
    QVERIFY(QFileInfo(QStringLiteral("GSMProg.cfg")).isFile());
}

// A default.cnt that did not read back as valid is kept as default.cnt.bad before the close
// writes over it; a valid one is simply replaced, leaving an older .bad alone.
void TestLifecycle::damagedDefaultIsKept()
{
    mapPort(QStringLiteral("COM2"), m_pty->device());
    QByteArray damaged = configBytes(customImage());
    // Flips one bit of an image byte, so the stored check byte no longer fits.
    damaged[100] = char(damaged[100] ^ 0x10); // the check byte no longer fits
    test::WriteFileBytes(QStringLiteral("default.cnt"), damaged);
    // An older .bad file stands there, to show the close replaces it with the damaged bytes.
    test::WriteFileBytes(QStringLiteral("default.cnt.bad"), "an older one");
    start();
    verifyAnswered(); // the start stays silent
    QVERIFY(m_form->close());
    verifyAnswered();
    // The damaged file is now kept under the .bad name, and default.cnt holds the standard image
    // the start fell back to.
    QCOMPARE(test::ReadFileBytes(QStringLiteral("default.cnt.bad")), damaged);
    QCOMPARE(test::ReadFileBytes(QStringLiteral("default.cnt")), configBytes(StandardImage()));

    // A second run, on a default.cnt that is now valid, leaves the .bad file as the first close
    // made it.
    start();
    verifyAnswered();
    QVERIFY(m_form->close());
    verifyAnswered();
    QCOMPARE(test::ReadFileBytes(QStringLiteral("default.cnt.bad")), damaged);
}

// Both dialogs are created once and reused: the same pointer on every call, with the window as
// parent. Each is checked for its title, modes, filter and suffix.
void TestLifecycle::fileDialogs()
{
    mapPort(QStringLiteral("COM2"), m_pty->device());
    start();
    struct Expected
    {
        QFileDialog *dialog;
        QString title;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode fileMode;
    };
    const Expected dialogs[] = {
        {m_form->openDialog(), QStringLiteral("Open configuration file"), QFileDialog::AcceptOpen,
         QFileDialog::ExistingFile},
        {m_form->saveDialog(), QStringLiteral("Save configuration"), QFileDialog::AcceptSave,
         QFileDialog::AnyFile},
    };
    for (const Expected &e : dialogs) {
        QCOMPARE(e.dialog->windowTitle(), e.title);
        QCOMPARE(e.dialog->acceptMode(), e.mode);
        QCOMPARE(e.dialog->fileMode(), e.fileMode);
        QCOMPARE(e.dialog->nameFilters(),
                 QStringList{QStringLiteral("Configuration files (*.cnt)")});
        QCOMPARE(e.dialog->defaultSuffix(), QStringLiteral("cnt"));
        QCOMPARE(e.dialog->parentWidget(), m_form.get());
    }
    // Save asks its own question; the dialog must not ask as well.
    QVERIFY(m_form->saveDialog()->testOption(QFileDialog::DontConfirmOverwrite));
    // One dialog each for the window's life.
    QCOMPARE(m_form->openDialog(), dialogs[0].dialog);
    QCOMPARE(m_form->saveDialog(), dialogs[1].dialog);

    // Each keeps the folder it was last used in.
    QTemporaryDir first;
    QTemporaryDir second;
    test::WriteFileBytes(first.filePath(QStringLiteral("a.cnt")), configBytes(customImage()));
    DialogSeen open1, open2, save1, save2;
    m_answerer->file(&open1, first.filePath(QStringLiteral("a.cnt")));
    m_answerer->file(&open2, QString());
    // Saves b.cnt in another folder. The following cancelled Save then shows that folder and name.
    m_answerer->file(&save1, second.filePath(QStringLiteral("b.cnt")));
    m_answerer->file(&save2, QString());
    m_form->openFile();
    m_form->openFile();
    m_form->saveAs();
    m_form->saveAs();
    verifyAnswered();
    QCOMPARE(open1.title, QStringLiteral("Open configuration file"));
    QCOMPARE(open2.directory, QDir(first.path()).absolutePath());
    QCOMPARE(open2.fileName, QStringLiteral("a.cnt"));
    QCOMPARE(save1.title, QStringLiteral("Save configuration"));
    // Save starts from the current file's name, which Open has just set.
    QCOMPARE(save1.directory, QDir(first.path()).absolutePath());
    QCOMPARE(save1.fileName, QStringLiteral("a.cnt"));
    QCOMPARE(save2.directory, QDir(second.path()).absolutePath());
    QCOMPARE(save2.fileName, QStringLiteral("b.cnt"));
}

// An empty message means the file is accepted. Otherwise the box's text is `message`, and its
// detail is the file's path, ": " and `reason`.
void TestLifecycle::open_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // empty: the file is accepted
    QTest::addColumn<QString>("reason");  // after the file's name in the box's detail

    const QByteArray valid = configBytes(customImage());
    QByteArray lowerHeader = valid;
    // A header byte is changed, so the file no longer begins as a configuration does.
    lowerHeader[5] = 'c';
    QByteArray wrongCheck = valid;
    // An image byte is flipped, so the check byte no longer matches.
    wrongCheck[100] = char(wrongCheck[100] ^ 0x10);
    const QString impossible = QStringLiteral("It is impossible to open a file.");
    const QString unknown = QStringLiteral("Unknown format of a file");
    const QString header = QStringLiteral("it does not begin as a configuration file does");

    QTest::newRow("valid") << valid << QString() << QString();
    QTest::newRow("header in another case") << lowerHeader << impossible << header;
    QTest::newRow("empty") << QByteArray() << impossible << header;
    // 20 bytes are fewer than a header, so the header check fails.
    QTest::newRow("shorter than the header") << valid.left(20) << impossible << header;
    QTest::newRow("no check byte")
        << valid.left(valid.size() - 1) << unknown
        << QStringLiteral("it holds 284 bytes where a configuration file holds 285");
    QTest::newRow("wrong check byte")
        << wrongCheck << unknown
        << QStringLiteral("its check byte does not match the configuration it holds");
    // A marker, not file content. open() writes a valid file and then removes every permission
    // from it.
    QTest::newRow("unreadable") << QByteArray("<unreadable>") << impossible
                                << QStringLiteral("Permission denied");
}

void TestLifecycle::open()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    mapPort(QStringLiteral("COM2"), m_pty->device());
    start();
    verifyAnswered();

    const QString name = m_dir->filePath(QStringLiteral("chosen.cnt"));
    // A superuser reads files without permission, so the row cannot fail for root and is skipped.
    if (content == "<unreadable>") {
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        test::WriteFileBytes(name, configBytes(customImage()));
        // An empty permission set leaves the file with mode 000.
        QVERIFY(QFile::setPermissions(name, QFileDevice::Permissions()));
    } else {
        test::WriteFileBytes(name, content);
    }
    const ImageBuffer before = m_form->document().image();
    const EditorState editorBefore = m_form->binding().read();
    DialogSeen dialog;
    BoxSeen box;
    m_answerer->file(&dialog, name);
    // The box step is queued only for rows that expect a refusal. An accepted file's window must
    // open nothing more.
    if (!message.isEmpty())
        m_answerer->box(&box);
    m_form->openFile();
    verifyAnswered();

    if (message.isEmpty()) {
        QCOMPARE(m_form->statusText(0), name);
        QCOMPARE(imageOf(m_form->document().image()), imageOf(customImage()));
        QVERIFY(m_form->binding().read() == shown(customImage()));
        return;
    }
    QCOMPARE(box.text, message);
    // The detail may hold zero-width spaces (U+200B). They are removed so the text compares with
    // the plain path.
    QCOMPARE(box.detail.remove(QChar(0x200B)), name + QStringLiteral(": ") + reason);
    QCOMPARE(box.caption, QStringLiteral("Open configuration file"));
    QVERIFY(box.captionFits);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Nothing of the rejected file is taken.
    QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
    // The whole bytes array, check slot included, is still the one from before the rejected open.
    QCOMPARE(m_form->document().image().bytes, before.bytes); // check slot included
    QVERIFY(m_form->binding().read() == editorBefore);
}

// gone.cnt is never created, and folder.cnt is made as a folder in the test.
void TestLifecycle::openGivenFileSaysWhy_data()
{
    QTest::addColumn<QString>("given"); // in the temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "gone.cnt"
                             << "No such file or directory";
    QTest::newRow("a folder") << "folder.cnt"
                              << "it is not a regular file";
}

// A file handed over (gsmprog FILE, or a later start's) that cannot be read: the message of
// File > Open, with the file and the system's reason under it.
void TestLifecycle::openGivenFileSaysWhy()
{
    // takeRequest receives the path as a file handed over from outside. The refusal must use File
    // > Open's message, be a child of the main window, and leave the current file as default.cnt.
    QFETCH(QString, given);
    QFETCH(QString, reason);
    mapPort(QStringLiteral("COM2"), m_pty->device());
    start();
    verifyAnswered();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.cnt")));
    const QString name = m_dir->filePath(given);
    BoxSeen box;
    m_answerer->box(&box);
    m_form->takeRequest(name);
    verifyAnswered();
    QCOMPARE(box.text, QStringLiteral("It is impossible to open a file."));
    QCOMPARE(box.detail.remove(QChar(0x200B)), name + QStringLiteral(": ") + reason);
    QVERIFY(box.overMainWindow);
    QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
}

// Each row gives the German text of the box and the German reason after the path. The port row's
// text has %1 for the missing device's path.
void TestLifecycle::reasonsInTheWindowsLanguage_data()
{
    QTest::addColumn<QByteArray>("content"); // of the file opened; empty: the port's message
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // after the file's name in the box's detail

    const QByteArray valid = configBytes(customImage());
    QByteArray wrongCheck = valid;
    wrongCheck[100] = char(wrongCheck[100] ^ 0x10);
    QTest::newRow("damaged file") << wrongCheck << u8"Unbekanntes Dateiformat"
                                  << u8"ihr Prüfbyte passt nicht zur enthaltenen Konfiguration";
    QTest::newRow("short file") << valid.left(valid.size() - 1) << u8"Unbekanntes Dateiformat"
                                << u8"sie enthält 284 Bytes, eine Konfigurationsdatei aber 285";
    QTest::newRow("not a configuration")
        << QByteArray("hello") << u8"Die Datei kann nicht geöffnet werden."
        << u8"sie beginnt nicht wie eine Konfigurationsdatei";
    QTest::newRow("port without its device")
        << QByteArray()
        << u8"Schnittstelle COM2 kann nicht geöffnet werden: Es gibt kein Gerät "
           u8"%1. Prüfen Sie, ob der Adapter eingesteckt ist, oder korrigieren "
           u8"Sie GSMPROG_COM2, das dieses Gerät nennt."
        << QString();
}

// The reasons the file and port code gives reach a German window in German, whole sentences
// included, not as English inside a German message.
void TestLifecycle::reasonsInTheWindowsLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // Installs the German translations from the build's folder. The guard puts the C locale's back
    // on every return, so later tests see English.
    QVERIFY(InstallTranslations(QLocale(QStringLiteral("de_DE")),
                                QStringLiteral(GSMPROG_TRANSLATIONS)));
    const auto english = qScopeGuard(
        [] { InstallTranslations(QLocale::c(), QStringLiteral(GSMPROG_TRANSLATIONS)); });

    BoxSeen box;
    if (content.isEmpty()) {
        // A device path in the temporary folder that is never created, so COM2 cannot open.
        const QString gone = m_dir->filePath(QStringLiteral("ttyUSB7"));
        mapPort(QStringLiteral("COM2"), gone);
        m_answerer->box(&box);
        start();
        verifyAnswered();
        // The German text names the device path where %1 stands.
        QCOMPARE(box.text, text.arg(gone));
        return;
    }
    mapPort(QStringLiteral("COM2"), m_pty->device());
    start();
    verifyAnswered();
    const QString name = m_dir->filePath(QStringLiteral("chosen.cnt"));
    test::WriteFileBytes(name, content);
    DialogSeen dialog;
    m_answerer->file(&dialog, name);
    m_answerer->box(&box);
    m_form->openFile();
    verifyAnswered();
    QCOMPARE(box.text, text);
    QCOMPARE(box.detail.remove(QChar(0x200B)), name + QStringLiteral(": ") + reason);
}

void TestLifecycle::save_data()
{
    QTest::addColumn<QString>("chosen");      // as the user gives it, in the temporary folder
    QTest::addColumn<QString>("written");     // the file that results
    QTest::addColumn<QByteArray>("standing"); // what is there already; "<none>": nothing
    QTest::addColumn<bool>("asked");          // whether the replace question comes
    QTest::addColumn<int>("replace");         // the answer to the replace question
    QTest::addColumn<QString>("message");     // after the write; %1 the folder
    QTest::addColumn<bool>("saved");

    const QString none;
    const QByteArray nothing("<none>");
    const QByteArray older = configBytes(StandardImage());
    // The dialog's default suffix turns "mine" into mine.cnt, and a new file needs no question.
    QTest::newRow("new name without extension")
        << "mine"
        << "mine.cnt" << nothing << false << int(QMessageBox::NoButton) << none << true;
    QTest::newRow("existing file, replace")
        << "old.cnt"
        << "old.cnt" << older << true << int(QMessageBox::Yes) << none << true;
    QTest::newRow("existing file, keep")
        << "old.cnt"
        << "old.cnt" << older << true << int(QMessageBox::No) << none << false;
    // An existing empty file is asked about, like an older configuration.
    QTest::newRow("existing empty file, replace")
        << "old.cnt"
        << "old.cnt" << QByteArray() << true << int(QMessageBox::Yes) << none << true;
    // Only a configuration gives way to a configuration: other files are refused unasked.
    QTest::newRow("existing PDF")
        << "sheet.pdf"
        << "sheet.pdf" << QByteArray("%PDF-1.4\n") << false << int(QMessageBox::NoButton)
        << "%1/sheet.pdf: holds a PDF, which the configuration may not replace; name another "
           "file for the configuration"
        << false;
    // A .cnt name alone is not enough: text content is refused without a question.
    QTest::newRow("existing note with the extension")
        << "old.cnt"
        << "old.cnt" << QByteArray("an older file") << false << int(QMessageBox::NoButton)
        << "%1/old.cnt: holds text, which the configuration may not replace; name another file "
           "for the configuration"
        << false;
    // The missing folder gives the general message, not a path-specific one.
    QTest::newRow("folder that is not there")
        << "missing/x.cnt"
        << "missing/x.cnt" << nothing << false << int(QMessageBox::NoButton)
        << "It is impossible to save a file." << false;
}

void TestLifecycle::save()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, standing);
    QFETCH(bool, asked);
    QFETCH(int, replace);
    QFETCH(QString, message);
    QFETCH(bool, saved);
    mapPort(QStringLiteral("COM2"), m_pty->device());
    // default.cnt holds customImage, so a successful save must write exactly those bytes.
    test::WriteFileBytes(QStringLiteral("default.cnt"), configBytes(customImage()));
    start();
    verifyAnswered();

    const QString target = m_dir->filePath(written);
    const bool exists = standing != "<none>";
    if (exists)
        test::WriteFileBytes(target, standing);
    DialogSeen dialog;
    BoxSeen question;
    BoxSeen failure;
    m_answerer->file(&dialog, m_dir->filePath(chosen));
    if (asked)
        m_answerer->box(&question, QMessageBox::StandardButton(replace));
    if (!message.isEmpty())
        m_answerer->box(&failure);
    m_form->saveAs();
    verifyAnswered(); // exactly these windows, so the dialog asked nothing of its own

    // The dialog opens on the current file's name, default.cnt.
    QCOMPARE(dialog.fileName, QStringLiteral("default.cnt"));
    QCOMPARE(question.seen, asked);
    if (asked) {
        QCOMPARE(question.text, QStringLiteral("File already exist.\nDo You want to replace it."));
        QCOMPARE(question.caption, QStringLiteral("Save configuration file"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(failure.seen, !message.isEmpty());
    if (failure.seen) {
        QCOMPARE(failure.text, message.arg(m_dir->path()));
        QCOMPARE(failure.caption, QStringLiteral("Save configuration file"));
        QCOMPARE(failure.icon, QMessageBox::Warning);
        QCOMPARE(failure.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Only a successful save makes the written file the current one in panel 0.
    if (saved) {
        QCOMPARE(test::ReadFileBytes(target), configBytes(customImage()));
        QCOMPARE(m_form->statusText(0), target);
    } else {
        // Where nothing stood before, an empty result is expected.
        QCOMPARE(test::ReadFileBytes(target), exists ? standing : QByteArray());
        QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
    }
}

// Spaces typed into a phone number are kept until the editor's state is taken. A cancelled Save as
// still turns "+12 34  56" into "+123456", writes no file and keeps default.cnt as the current
// name.
void TestLifecycle::cancelledSaveStillNormalisesTheEditor()
{
    mapPort(QStringLiteral("COM2"), m_pty->device());
    start();
    verifyAnswered();
    EditorState typed = m_form->binding().read();
    typed.alarmPhones[0] = "+12 34  56";
    m_form->binding().show(typed);
    QCOMPARE(QString::fromStdString(m_form->binding().read().alarmPhones[0]),
             QStringLiteral("+12 34  56"));

    DialogSeen dialog;
    m_answerer->file(&dialog, QString());
    m_form->saveAs();
    verifyAnswered();
    QVERIFY(dialog.seen);
    QCOMPARE(QString::fromStdString(m_form->binding().read().alarmPhones[0]),
             QStringLiteral("+123456"));
    QCOMPARE(m_form->statusText(0), QStringLiteral("default.cnt"));
    QVERIFY(!QFile::exists(QStringLiteral("default.cnt")));
}

// `choice` indexes the four radio buttons: 0 is COM1 and 3 is COM4. "missing" leaves the chosen
// name on its unmapped device, and "busy" maps it to a device already held open.
void TestLifecycle::portDialog_data()
{
    QTest::addColumn<bool>("startOpen"); // COM3 opens at the start
    QTest::addColumn<int>("choice");     // 0..3: COM1..COM4
    QTest::addColumn<QString>("device"); // "pty", "busy" or "missing"
    QTest::addColumn<bool>("ok");        // OK, or leave at once
    QTest::addColumn<QString>("leave");  // "Cancel", "close box" or "Escape"
    QTest::addColumn<QString>("panelAfter");
    QTest::addColumn<QString>("portAfter");
    QTest::addColumn<bool>("openAfter");

    QTest::newRow("Cancel keeps COM3") << true << 0 << "pty" << false << "Cancel"
                                       << "COM3"
                                       << "COM3" << true;
    QTest::newRow("close box keeps COM3") << true << 0 << "pty" << false << "close box"
                                          << "COM3"
                                          << "COM3" << true;
    QTest::newRow("OK on a free COM1") << true << 0 << "pty" << true << ""
                                       << "COM1"
                                       << "COM1" << true;
    QTest::newRow("OK on COM3 again") << true << 2 << "pty" << true << ""
                                      << "COM3"
                                      << "COM3" << true;
    // One mistaken click must not break a working set-up.
    QTest::newRow("OK on a missing COM4, then Cancel: COM3 again")
        << true << 3 << "missing" << true << "Cancel"
        << "COM3"
        << "COM3" << true;
    QTest::newRow("OK on a busy COM1, then the close box: COM3 again")
        << true << 0 << "busy" << true << "close box"
        << "COM3"
        << "COM3" << true;
    QTest::newRow("OK on a missing COM4, then Escape: COM3 again")
        << true << 3 << "missing" << true << "Escape"
        << "COM3"
        << "COM3" << true;
    // With COM3 failing at the start, leaving restores its name while the port stays closed and
    // panel 1 shows NC.
    QTest::newRow("COM3 closed at the start, OK on a missing COM4, then Cancel")
        << false << 3 << "missing" << true << "Cancel"
        << "NC"
        << "COM3" << false;
}

void TestLifecycle::portDialog()
{
    QFETCH(bool, startOpen);
    QFETCH(int, choice);
    QFETCH(QString, device);
    QFETCH(bool, ok);
    QFETCH(QString, leave);
    QFETCH(QString, panelAfter);
    QFETCH(QString, portAfter);
    QFETCH(bool, openAfter);

    // A second pseudo terminal for the chosen port. In the busy rows, `holder` opens it first, so
    // the window's own open fails.
    PseudoTerminal other;
    SerialPort holder(other.device()); // another program on the port
    // choice 0 gives COM1 and 3 gives COM4.
    const QString chosen = QStringLiteral("COM%1").arg(choice + 1);
    test::WriteFileBytes(QStringLiteral("GSMProg.cfg"), settingsBytes(3));
    BoxSeen startError;
    if (startOpen)
        mapPort(QStringLiteral("COM3"), m_pty->device());
    else
        m_answerer->box(&startError);
    // COM3's mapping is set above, so only other choices need one; a "missing" choice keeps its
    // unmapped device.
    if (chosen != QLatin1String("COM3")) {
        if (device == QLatin1String("pty"))
            mapPort(chosen, other.device());
        if (device == QLatin1String("busy")) {
            mapPort(chosen, other.device());
            QVERIFY(holder.open());
        }
    }
    start();
    verifyAnswered();
    const QString panelBefore = startOpen ? QStringLiteral("COM3") : QStringLiteral("NC");
    QCOMPARE(m_form->statusText(1), panelBefore);

    // The three ways a user leaves the dialog: its Cancel button, the close box, or the Escape
    // key.
    auto leaveDialog = [leave](PortDialog *d) {
        if (leave == QLatin1String("Cancel"))
            d->cancelButton()->click();
        else if (leave == QLatin1String("close box"))
            d->close();
        else
            QTest::keyClick(d, Qt::Key_Escape);
    };
    QList<bool> checked;
    bool stayed = false;
    QString panelWhileOpen;
    BoxSeen error;
    // Captures by reference. The locals outlive every answer because verifyAnswered waits for all
    // of them before the function returns.
    m_answerer->then<PortDialog>([&](PortDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Communication Port Setup..."));
        // The buttons' states are recorded before the click, to show which port the dialog offers
        // as current.
        for (int i = 0; i < kDialogPorts; ++i)
            checked << d->radioButton(i)->isChecked();
        d->radioButton(choice)->click();
        if (ok)
            d->okButton()->click();
        else
            leaveDialog(d);
    });
    // A failed OK shows an error box and then returns to the still-open dialog, so two more steps
    // are queued for that path.
    if (device != QLatin1String("pty") && ok) {
        m_answerer->box(&error);
        m_answerer->then<PortDialog>([&](PortDialog *d) {
            stayed = d->isVisible();
            panelWhileOpen = m_form->statusText(1);
            leaveDialog(d);
        });
    }
    m_form->configurePort();
    verifyAnswered();

    // Index 2 is COM3, the port open when the dialog came up.
    QCOMPARE(checked, (QList<bool>{false, false, true, false})); // the port of the moment
    if (device != QLatin1String("pty") && ok) {
        QVERIFY(error.seen);
        QCOMPARE(error.caption, kApplicationTitle);
        QCOMPARE(error.icon, QMessageBox::Critical);
        QVERIFY2(error.text.startsWith(QStringLiteral("Unable to open com port")),
                 qPrintable(error.text));
        QVERIFY(stayed);
        QCOMPARE(panelWhileOpen, panelBefore); // until the dialog closes
    }
    QCOMPARE(m_form->statusText(1), panelAfter);
    QCOMPARE(m_form->port().portName(), portAfter);
    QCOMPARE(m_form->port().isOpen(), openAfter);
    if (openAfter)
        QCOMPARE(m_form->port().device(),
                 portAfter == QLatin1String("COM3") ? m_pty->device() : other.device());
    // No PortDialog child remains, so the window does not keep the dialog after it closes.
    QVERIFY(!m_form->findChild<PortDialog *>()); // created for one showing
}

// COM7 is a valid port from the settings but has no radio button, so none is checked. OK with no
// choice keeps the dialog open with the port closed (panel NC), and closing it reopens COM7.
void TestLifecycle::portDialogWithoutChoice()
{
    // A port the dialog does not offer, from the settings file.
    test::WriteFileBytes(QStringLiteral("GSMProg.cfg"), settingsBytes(7));
    mapPort(QStringLiteral("COM7"), m_pty->device());
    start();
    verifyAnswered();
    QCOMPARE(m_form->statusText(1), QStringLiteral("COM7"));

    int checked = -1;
    bool stayed = false;
    QString panelAfterOk;
    m_answerer->then<PortDialog>([&](PortDialog *d) {
        checked = 0;
        for (int i = 0; i < kDialogPorts; ++i)
            checked += d->radioButton(i)->isChecked();
        d->okButton()->click();
        stayed = d->isVisible();
        panelAfterOk = m_form->statusText(1);
        d->close(); // the title bar's close button
    });
    m_form->configurePort();
    verifyAnswered();

    QCOMPARE(checked, 0);
    QVERIFY(stayed);
    QCOMPARE(panelAfterOk, QStringLiteral("NC"));
    // Closing without a choice returns to the port of the start.
    QVERIFY(m_form->port().isOpen());
    QCOMPARE(m_form->port().portName(), QStringLiteral("COM7"));
    QCOMPARE(m_form->statusText(1), QStringLiteral("COM7"));
}

// "Plug it in, choose it, press OK": the adapter's by-id name is bound to COM2, the port opens
// on it, and both hold after a restart.
void TestLifecycle::portDialogBindsADevice()
{
    // The bindings file must be readable and writable for this test, so the folder has to be
    // valid.
    ConfigFolder config;
    QVERIFY(config.isValid());
    const QString gone = m_dir->filePath(QStringLiteral("usb-Old_1-if00-port0"));
    PortBindings before;
    // COM2 is bound to a path in the temporary folder that is never created.
    before.bind(2, gone); // an adapter that is no longer there
    QCOMPARE(reasonOf(WritePortBindings(before)), QString());
    // With no GSMPROG_COM2, the binding alone decides COM2's device, and COM2 is the default port
    // at start.
    qunsetenv("GSMPROG_COM2");
    mapPort(QStringLiteral("COM1"), m_pty->device());
    const QString byId = m_dir->filePath(QStringLiteral("usb-Bench_0042-if00-port0"));
    // The adapter's by-id name is a symbolic link to the pseudo terminal, so opening it reaches a
    // working device.
    QVERIFY(QFile::link(m_pty->device(), byId));
    const SerialDevice adapter{m_pty->device(), byId, QStringLiteral("Test adapter"),
                               QStringLiteral("Bench"), QStringLiteral("0042")};

    BoxSeen startError;
    m_answerer->box(&startError);
    start();
    verifyAnswered();
    // The start's error names the bound device and says it is missing.
    QVERIFY2(startError.text.contains(QStringLiteral("there is no device %1. Check that the "
                                                     "adapter is plugged in, or bind COM2 to "
                                                     "another device")
                                          .arg(gone)),
             qPrintable(startError.text));
    QCOMPARE(m_form->statusText(1), QStringLiteral("NC"));
    // Panel 1's tooltip shows the binding and marks its device as not present.
    QCOMPARE(m_form->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPanel1"))->toolTip(),
             QStringLiteral("COM2 → %1 (not present)").arg(gone));

    QString com1Before, com2Before, com2Chosen;
    QStringList listed;
    bool savedBeforeOk = true;
    m_answerer->then<PortDialog>([&](PortDialog *d) {
        com1Before = d->deviceLabel(0)->toolTip();
        com2Before = d->deviceLabel(1)->toolTip();
        // The device list offers only this adapter.
        d->setDeviceSource([adapter] { return QList<SerialDevice>{adapter}; }, {});
        // Radio button 1 is COM2; its device is then chosen from the list.
        d->radioButton(1)->click();
        d->deviceButton()->click();
    });
    m_answerer->then<DeviceListDialog>([&](DeviceListDialog *list) {
        for (int i = 0; i < list->list()->topLevelItemCount(); ++i)
            listed << list->list()->topLevelItem(i)->text(DeviceListDialog::DeviceColumn);
        list->list()->setCurrentItem(list->list()->topLevelItem(0));
        list->okButton()->click();
    });
    m_answerer->then<PortDialog>([&](PortDialog *d) {
        com2Chosen = d->deviceLabel(1)->toolTip();
        savedBeforeOk = ReadPortBindings().device(2) != gone; // takes effect at OK only
        d->okButton()->click();
    });
    m_form->configurePort();
    verifyAnswered();

    // The tooltip shows each port's device and where the mapping comes from, with the device on a
    // second line. COM1's comes from the environment.
    QCOMPARE(com1Before, QStringLiteral("COM1 → %1, set by GSMPROG_COM1\n%1").arg(m_pty->device()));
    QCOMPARE(com2Before, QStringLiteral("COM2 → %1 (not present)\n%1").arg(gone));
    QCOMPARE(listed, QStringList{m_pty->device()});
    // After the choice, COM2 shows the by-id name and, in brackets, the device it leads to.
    QCOMPARE(com2Chosen, QStringLiteral("COM2 → %1 (%2)\n%1").arg(byId, m_pty->device()));
    QVERIFY(!savedBeforeOk);
    // Once OK is pressed, the binding is saved, and the port opens on the by-id name, not the bare
    // device.
    QCOMPARE(ReadPortBindings().device(2), byId);
    QVERIFY(m_form->port().isOpen());
    QCOMPARE(m_form->port().portName(), QStringLiteral("COM2"));
    QCOMPARE(m_form->port().device(), byId);
    QCOMPARE(m_form->statusText(1), QStringLiteral("COM2"));
    QCOMPARE(m_form->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPanel1"))->toolTip(),
             QStringLiteral("COM2 → %1 (%2)").arg(byId, m_pty->device()));

    // The next start finds the port on the adapter again.
    QVERIFY(m_form->close());
    m_form.reset();
    start();
    verifyAnswered(); // no error at all
    QVERIFY(m_form->port().isOpen());
    QCOMPARE(m_form->port().device(), byId);
    QCOMPARE(m_form->statusText(1), QStringLiteral("COM2"));
}

// A binding that cannot be saved is reported, and nothing is half done: the port is not left
// open on a device the file does not name, and Cancel returns to where the dialog started.
void TestLifecycle::portDialogReportsBindingsItCannotSave()
{
    ConfigFolder config;
    QVERIFY(config.isValid());
    // An empty bindings file is written first, so there is something that must stay unchanged.
    QCOMPARE(reasonOf(WritePortBindings(PortBindings())), QString());
    const QString folder = QFileInfo(config.bindingsFile()).absolutePath();
    // COM4 has no environment mapping, so only a binding could give it a device.
    qunsetenv("GSMPROG_COM4");
    test::WriteFileBytes(QStringLiteral("GSMProg.cfg"), settingsBytes(3));
    mapPort(QStringLiteral("COM3"), m_pty->device());
    start();
    verifyAnswered();
    // Done after the start, so the start still reads its files. Where the folder cannot be locked,
    // the test cannot make the save fail and is skipped.
    if (!ConfigFolder::lock(folder))
        QSKIP("this system cannot make a folder refuse changes");
    // Unlocks on every return, so the temporary folder can be removed afterwards.
    auto unlock = qScopeGuard([&] { ConfigFolder::unlock(folder); });
    PseudoTerminal adapter;
    const SerialDevice device{adapter.device(), {}, QStringLiteral("Test adapter"), {}, {}};

    BoxSeen error;
    bool stayed = false;
    bool openWhileStaying = true;
    // Choosing COM4 (radio 3), picking the listed adapter and pressing OK. The save then fails,
    // the error box is answered, and the dialog that stays up is left by Cancel.
    m_answerer->then<PortDialog>([&](PortDialog *d) {
        d->setDeviceSource([device] { return QList<SerialDevice>{device}; }, {});
        d->radioButton(3)->click();
        d->deviceButton()->click();
    });
    m_answerer->then<DeviceListDialog>([](DeviceListDialog *list) {
        list->list()->setCurrentItem(list->list()->topLevelItem(0));
        list->okButton()->click();
    });
    m_answerer->then<PortDialog>([](PortDialog *d) { d->okButton()->click(); });
    m_answerer->box(&error);
    m_answerer->then<PortDialog>([&](PortDialog *d) {
        stayed = d->isVisible();
        openWhileStaying = m_form->port().isOpen();
        d->cancelButton()->click();
    });
    m_form->configurePort();
    verifyAnswered();

    QVERIFY2(error.text.startsWith(QStringLiteral("The port bindings could not be saved in ") +
                                   config.bindingsFile()),
             qPrintable(error.text));
    QCOMPARE(error.caption, kApplicationTitle);
    QVERIFY(stayed);
    // While the dialog stays after the failed save, the port is closed, not open on the unsaved
    // device.
    QVERIFY(!openWhileStaying);
    // The bindings file is still empty.
    QVERIFY(ReadPortBindings().isEmpty());
    QCOMPARE(m_form->port().portName(), QStringLiteral("COM3"));
    QCOMPARE(m_form->port().device(), m_pty->device());
    QVERIFY(m_form->port().isOpen());
    QCOMPARE(m_form->statusText(1), QStringLiteral("COM3"));
}

void TestLifecycle::about()
{
    mapPort(QStringLiteral("COM2"), m_pty->device());
    start();
    verifyAnswered();
    UrlRecorder recorder;
    // The recorder takes the web address's scheme and mailto, so clicks on the links are recorded
    // and never open a browser or mail program.
    const QString webScheme = QUrl(AboutWebAddress()).scheme();
    QDesktopServices::setUrlHandler(webScheme, &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");

    struct Seen
    {
        QString caption, product, version, web, mail;
        bool fixed = false;
        bool linksLookLikeLinks = false;
        bool okIsDefault = false;
        bool marked = false;
        int result = -1;
    };
    Seen first;
    Seen second;
    // Builds one answer per showing. Each records the dialog's texts and looks, clicks both links,
    // and closes with Return.
    auto look = [](Seen *seen) {
        return [seen](AboutDialog *box) {
            // A property set on the dialog object. The second showing finding it unset proves the
            // dialog is a new object.
            seen->marked = box->property("seen").toBool();
            box->setProperty("seen", true);
            seen->caption = box->windowTitle();
            seen->product = box->findChild<QLabel *>(QStringLiteral("ProductName"))->text();
            seen->version = box->findChild<QLabel *>(QStringLiteral("Version"))->text();
            seen->web = box->webLink()->text();
            seen->mail = box->mailLink()->text();
            // Equal minimum and maximum sizes mean the dialog cannot be resized.
            seen->fixed = box->minimumSize() == box->maximumSize();
            seen->linksLookLikeLinks = true;
            for (QLabel *l :
                 {static_cast<QLabel *>(box->webLink()), static_cast<QLabel *>(box->mailLink())})
                seen->linksLookLikeLinks &=
                    l->font().underline() &&
                    l->palette().color(QPalette::WindowText) == QColor(0, 0, 255) &&
                    l->cursor().shape() == Qt::PointingHandCursor;
            seen->okIsDefault = box->okButton()->isDefault();
            QTest::mouseClick(box->webLink(), Qt::LeftButton);
            QTest::mouseClick(box->mailLink(), Qt::LeftButton);
            // Connected before Return is pressed, so the result of that keypress is recorded.
            QObject::connect(box, &QDialog::finished, box, [seen](int r) { seen->result = r; });
            QTest::keyClick(box, Qt::Key_Return); // the OK button is the default
        };
    };
    m_answerer->then<AboutDialog>(look(&first));
    m_answerer->then<AboutDialog>(look(&second));
    // Two showings in turn. Each waits until its answer closes it, since it is modal.
    m_form->showAbout();
    m_form->showAbout();
    verifyAnswered();
    QDesktopServices::unsetUrlHandler(webScheme);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    QCOMPARE(first.caption, QStringLiteral("About"));
    QCOMPARE(first.product, QStringLiteral("Programmer of GSM controller ZARIN64"));
    QCOMPARE(first.version, QStringLiteral("Ver 1.10  for  FW1.09"));
    QCOMPARE(first.web, AboutWebAddress());
    QCOMPARE(first.mail, QStringLiteral("E-mail: ") + AboutMailAddress());
    QVERIFY(first.fixed);
    QVERIFY(first.linksLookLikeLinks);
    QVERIFY(first.okIsDefault);
    QCOMPARE(first.result, int(QDialog::Accepted));
    QVERIFY(!second.marked); // each showing is a new window
    QCOMPARE(second.result, int(QDialog::Accepted));
    // No AboutDialog remains as the window's child after it closes.
    QVERIFY(!m_form->findChild<AboutDialog *>());

    const QUrl mail(QStringLiteral("mailto:") + AboutMailAddress() +
                    QStringLiteral("?subject=About ZARIN64."));
    // Two showings with two clicks each: web, mail, web, mail.
    QCOMPARE(recorder.urls,
             (QList<QUrl>{QUrl(AboutWebAddress()), mail, QUrl(AboutWebAddress()), mail}));
    QCOMPARE(mail.query(QUrl::FullyDecoded), QStringLiteral("subject=About ZARIN64."));
}

// Needs X windows from another process. It skips without a display, or when a window of the
// program is already there and would confuse the count.
void TestLifecycle::secondStartIsRefused()
{
    X11Desktop desktop;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !desktop.ok())
        QSKIP("needs an X11 display (the test command runs the tests under Xvfb)");
    if (!desktop.windowsTitled(kApplicationTitle).isEmpty())
        QSKIP("a window of the program is already on this display");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("GSMPROG_COM2"), m_pty->device());
    // Starts the built program with no arguments in the temporary folder. Unlike the member
    // startProgram, it does not wait for a window.
    auto startProgram = [&env, this](QProcess &p) {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir->path());
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(GSMPROG_BINARY), QStringList());
        return p.waitForStarted(kPatienceMs);
    };
    auto killAll = [](QProcess &p) {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(kPatienceMs);
        }
    };

    QProcess first;
    QVERIFY(startProgram(first));
    auto firstGuard = qScopeGuard([&] { killAll(first); });
    // The first program's window must appear before the second starts.
    QTRY_COMPARE_WITH_TIMEOUT(desktop.windowsTitled(kApplicationTitle).size(), 1, kPatienceMs);
    const xcb_window_t mainWindow = desktop.windowsTitled(kApplicationTitle).first();

    QProcess second;
    QVERIFY(startProgram(second));
    auto secondGuard = qScopeGuard([&] { killAll(second); });
    // Its warning bears the application title too, and stands over the first one's window.
    QTRY_COMPARE_WITH_TIMEOUT(desktop.windowsTitled(kApplicationTitle).size(), 2, kPatienceMs);
    QList<xcb_window_t> windows = desktop.windowsTitled(kApplicationTitle);
    // What is left once the first window is removed must be the second program's warning, standing
    // over the first program's window.
    windows.removeOne(mainWindow);
    QCOMPARE(windows.size(), 1);
    const xcb_window_t warning = windows.first();
    QCOMPARE(desktop.transientFor(warning), mainWindow);
    QCOMPARE(second.state(), QProcess::Running); // it waits for the user

    // The warning is closed as a user would, and the second program ends normally with 0.
    desktop.requestClose(warning);
    QVERIFY(second.waitForFinished(kPatienceMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The first instance runs on unchanged, and ends as usual, leaving its files.
    QCOMPARE(first.state(), QProcess::Running);
    // The first program's window is the only one left with the title.
    QCOMPARE(desktop.windowsTitled(kApplicationTitle), QList<xcb_window_t>{mainWindow});
    desktop.requestClose(mainWindow);
    QVERIFY(first.waitForFinished(kPatienceMs));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    // The first program writes its files as usual: COM2, which GSMPROG_COM2 mapped, and the
    // standard image, since it started with no files.
    QCOMPARE(test::ReadFileBytes(m_dir->filePath(QStringLiteral("GSMProg.cfg"))), settingsBytes(2));
    QCOMPARE(test::ReadFileBytes(m_dir->filePath(QStringLiteral("default.cnt"))),
             configBytes(StandardImage()));
}

// The program itself under the X display, up to its window; false when there is none.
bool TestLifecycle::startProgram(QProcess &program, const QStringList &arguments,
                                 const QProcessEnvironment &extra)
{
    // `extra` is merged over the system environment, so a test gives only the variables that
    // matter to it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(extra);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_dir->path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(GSMPROG_BINARY), arguments);
    if (!program.waitForStarted(kPatienceMs))
        return false;
    // A window of the program's title exists only once the program handles the signals; on a
    // loaded machine the server may still be mapping it, which is no matter here.
    X11Desktop desktop;
    QDeadlineTimer deadline(kPatienceMs);
    // Polls every 20 ms, counting unmapped windows too, until a window with the title exists or
    // the patience runs out.
    while (desktop.windowsTitled(kApplicationTitle, true).isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    return !desktop.windowsTitled(kApplicationTitle, true).isEmpty();
}

// Sends the signal directly to the process. Success means the program ends by itself with exit
// code 0, not killed by the signal.
void TestLifecycle::endProgram(QProcess &program, int signalNumber)
{
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
    QVERIFY(program.waitForFinished(kPatienceMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestLifecycle::signalClosesAsTheUserWould_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("portOpens"); // otherwise the start is still showing its error
    QTest::addColumn<QString>("file");   // given as FILE: "damaged", "folder", or none
    QTest::newRow("SIGTERM") << int(SIGTERM) << true << QString();
    QTest::newRow("SIGHUP") << int(SIGHUP) << true << QString();
    QTest::newRow("SIGTERM while the port's error is shown") << int(SIGTERM) << false << QString();
    QTest::newRow("SIGHUP while the port's error is shown") << int(SIGHUP) << false << QString();
    QTest::newRow("SIGTERM while a damaged FILE's message is shown")
        << int(SIGTERM) << true << QStringLiteral("damaged");
    QTest::newRow("SIGHUP while a folder given as FILE is refused")
        << int(SIGHUP) << true << QStringLiteral("folder");
}

// Logout, shutdown or a closed terminal, at any moment of the start: the program closes as if
// the user had closed it, writes both files, leaves no process behind and ends with 0.
void TestLifecycle::signalClosesAsTheUserWould()
{
    // Both files are written before the start, so the program starts on COM3 with customImage.
    QFETCH(int, signalNumber);
    QFETCH(bool, portOpens);
    QFETCH(QString, file);
    if (!x11Available())
        QSKIP("needs an X11 display of its own (the test command runs the tests under Xvfb)");
    test::WriteFileBytes(m_dir->filePath(QStringLiteral("GSMProg.cfg")), settingsBytes(3));
    test::WriteFileBytes(m_dir->filePath(QStringLiteral("default.cnt")),
                         configBytes(customImage()));
    QStringList arguments;
    if (file == QLatin1String("damaged")) {
        test::WriteFileBytes(m_dir->filePath(QStringLiteral("damaged.cnt")),
                             configBytes(customImage()).left(40));
        arguments << QStringLiteral("damaged.cnt");
    } else if (file == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("a-folder.cnt")));
        arguments << QStringLiteral("a-folder.cnt");
    }
    // Holds only the extra variables; startProgram merges them into the system environment.
    QProcessEnvironment env;
    // COM3, because the settings file names port 3. A device path that does not exist keeps the
    // start's error box up.
    env.insert(QStringLiteral("GSMPROG_COM3"),
               portOpens ? m_pty->device() : m_dir->filePath(QStringLiteral("no-such-device")));
    QProcess program;
    auto guard = qScopeGuard([&program] { stopProgram(program); });
    // The error box bears the program's title as its window does.
    QVERIFY(startProgram(program, arguments, env));
    if (!file.isEmpty()) {
        // The file's message stands over the window.
        X11Desktop desktop;
        QDeadlineTimer deadline(kPatienceMs);
        // Waits for the message box titled Open configuration file, even before it is mapped.
        while (desktop.windowsTitled(QStringLiteral("Open configuration file"), true).isEmpty() &&
               !deadline.hasExpired())
            QTest::qWait(20);
        QVERIFY(!desktop.windowsTitled(QStringLiteral("Open configuration file"), true).isEmpty());
    }
    // The window is up, so the start is over and the signal is the program's to handle.
    QFile::remove(m_dir->filePath(QStringLiteral("GSMProg.cfg")));
    QFile::remove(m_dir->filePath(QStringLiteral("default.cnt")));

    endProgram(program, signalNumber);
    QCOMPARE(test::ReadFileBytes(m_dir->filePath(QStringLiteral("GSMProg.cfg"))), settingsBytes(3));
    QCOMPARE(test::ReadFileBytes(m_dir->filePath(QStringLiteral("default.cnt"))),
             configBytes(customImage()));
}

// Each row gives the arguments, whether --user-files moves the program's own files, and whether
// mine.cnt is opened at start.
void TestLifecycle::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("userFiles");
    QTest::addColumn<bool>("opensFile");
    QTest::newRow("nothing") << QStringList() << false << false;
    QTest::newRow("a file") << QStringList{"mine.cnt"} << false << true;
    QTest::newRow("per-user files") << QStringList{"--user-files"} << true << false;
    QTest::newRow("per-user files and a file, as the menu starts it")
        << QStringList{"--user-files", "mine.cnt"} << true << true;
}

// What the program opens at start and where it keeps its own files: the configuration it
// ends with is written to default.cnt, in the current folder or the per-user one.
void TestLifecycle::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, userFiles);
    QFETCH(bool, opensFile);
    if (!x11Available())
        QSKIP("needs an X11 display of its own (the test command runs the tests under Xvfb)");
    // XDG_DATA_HOME points here, so the per-user folder is data/gsmprog inside the temporary
    // folder.
    const QString data = m_dir->filePath(QStringLiteral("data"));
    ImageBuffer mine = customImage();
    // One byte of customImage is changed, so default.cnt afterwards shows whether mine.cnt was the
    // file opened.
    mine[3] = 0x77;
    test::WriteFileBytes(m_dir->filePath(QStringLiteral("mine.cnt")), configBytes(mine));
    QProcessEnvironment env;
    env.insert(QStringLiteral("GSMPROG_COM2"), m_pty->device());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    QProcess program;
    auto guard = qScopeGuard([&program] { stopProgram(program); });
    QVERIFY(startProgram(program, arguments, env));
    // SIGTERM makes the program close as a user would, writing default.cnt and GSMProg.cfg into
    // its folder.
    endProgram(program, SIGTERM);

    const QString folder = userFiles ? data + QStringLiteral("/gsmprog") : m_dir->path();
    QCOMPARE(test::ReadFileBytes(folder + QStringLiteral("/default.cnt")),
             configBytes(opensFile ? mine : StandardImage()));
    QVERIFY(QFile::exists(folder + QStringLiteral("/GSMProg.cfg")));
    // With --user-files, nothing is written into the current folder.
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral("default.cnt"))), !userFiles);
    struct stat st
    {
    };
    // The folder used must exist. With --user-files, its mode bits must be exactly 0700.
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
    if (userFiles) // the user's own, as a folder of configurations should be
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
}

// A QApplication is made before the test object, since the tests create widgets.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLifecycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lifecycle.moc"
