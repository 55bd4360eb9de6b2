#include "singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace gsm {

namespace {

constexpr int kConnectMs = 2000;
// A start that finds the lock taken while the holder is still opening its socket tries again
// for this long before it gives up on handing its request over.
constexpr int kReachMs = 3000;
// How long the running instance waits for a whole request, and a start for the answer.
constexpr int kRequestMs = 5000;

const QByteArray kShow = QByteArrayLiteral("show");
const QByteArray kOpen = QByteArrayLiteral("open ");

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The display the instance shows on: a desktop of its own has an instance of its own.
QString displayKey()
{
    QByteArray display;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        display = qgetenv("DISPLAY");
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY")
                                                               : QByteArrayLiteral("wayland-0");
    QString key;
    for (const char c : display)
        key += QChar::isLetterOrNumber(uchar(c)) || c == '.' || c == '-' ? QLatin1Char(c)
                                                                         : QLatin1Char('_');
    return key;
}

QString runtimeFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

} // namespace

QByteArray EncodeInstanceRequest(const InstanceRequest &request)
{
    if (request.file.isEmpty())
        return kShow + '\n';
    return kOpen + request.file.toUtf8().toPercentEncoding() + '\n';
}

std::optional<InstanceRequest> DecodeInstanceRequest(const QByteArray &line)
{
    if (line == kShow)
        return InstanceRequest{};
    if (!line.startsWith(kOpen))
        return std::nullopt;
    const QByteArray encoded = line.mid(kOpen.size());
    // Only what the encoder writes: no blanks, controls or bytes beyond ASCII.
    for (const char c : encoded)
        if (uchar(c) <= ' ' || uchar(c) >= 0x7f)
            return std::nullopt;
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded);
    const QString file = QString::fromUtf8(bytes);
    if (file.isEmpty() || bytes.contains('\0') || file.toUtf8() != bytes ||
        !QDir::isAbsolutePath(file))
        return std::nullopt;
    return InstanceRequest{file};
}

InstanceCheck::InstanceCheck(const QString &name, QObject *parent) : QObject(parent)
{
    const QString key = displayKey();
    m_name = key.isEmpty() ? name : name + QLatin1Char('-') + key;
}

InstanceCheck::~InstanceCheck() = default;

QString InstanceCheck::basePath() const
{
    return runtimeFolder() + QLatin1Char('/') + m_name;
}

QString InstanceCheck::socketName() const
{
    return basePath() + QLatin1String(".socket");
}

bool InstanceCheck::otherInstanceRunning(const InstanceRequest &request)
{
    m_lock = std::make_unique<QLockFile>(basePath() + QLatin1String(".lock"));
    m_lock->setStaleLockTime(0); // a lock left by a crashed instance is taken over
    if (m_lock->tryLock(0)) {
        listen();
        return false;
    }
    m_lock.reset();
    m_handedOver = handOver(request);
    return true;
}

void InstanceCheck::listen()
{
    const QString socketName = this->socketName();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket already there was left by an instance that crashed.
    QLocalServer::removeServer(socketName);
    if (!m_server->listen(socketName)) {
        // The lock alone keeps the port to this instance; later starts only learn that it runs.
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
}

void InstanceCheck::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A client that never finishes its line is dropped.
    QTimer::singleShot(kRequestMs, socket, [socket] { socket->abort(); });
    socket->setReadBufferSize(kMaxInstanceRequest);
    auto take = [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() >= kMaxInstanceRequest)
                socket->abort();
            return;
        }
        QByteArray line = socket->readLine(kMaxInstanceRequest + 1);
        line.chop(1);
        const std::optional<InstanceRequest> request = DecodeInstanceRequest(line);
        if (!request) {
            socket->abort();
            return;
        }
        // Only a window already shown has an id to name; asking earlier would make it.
        const quint32 window = m_window && m_window->isVisible() ? quint32(m_window->winId()) : 0;
        socket->write("window " + QByteArray::number(window) + '\n');
        socket->disconnectFromServer();
        emit requested(*request);
    };
    connect(socket, &QLocalSocket::readyRead, this, take);
    take();
}

bool InstanceCheck::handOver(const InstanceRequest &request)
{
    const QString socketName = this->socketName();
    QLocalSocket socket;
    const QDeadlineTimer reach(kReachMs);
    for (;;) {
        socket.connectToServer(socketName);
        if (socket.waitForConnected(kConnectMs))
            break;
        if (reach.hasExpired())
            return false;
        QThread::msleep(100);
    }
    socket.write(EncodeInstanceRequest(request));
    socket.waitForBytesWritten(kRequestMs);
    const QDeadlineTimer answer(kRequestMs);
    while (!socket.canReadLine() && !answer.hasExpired() &&
           socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(int(std::max<qint64>(1, answer.remainingTime())));
    const QByteArray line = socket.readLine(64).trimmed();
    if (!line.startsWith("window "))
        return false;
    bool ok = false;
    const quint32 window = line.mid(7).toUInt(&ok);
    if (ok && window != 0)
        m_otherWindow = window;
    return true;
}

void InstanceCheck::placeOverOtherWindow(QWidget *dialog) const
{
    xcb_connection_t *c = x11Connection();
    if (!c || !m_otherWindow || !dialog)
        return;
    const xcb_window_t owner = *m_otherWindow;
    const auto own = static_cast<xcb_window_t>(dialog->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, own, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                        32, 1, &owner);
    xcb_flush(c);
}

} // namespace gsm
