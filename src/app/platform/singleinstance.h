#pragma once

// One window for every start. The first instance takes a per-user lock file and listens on a
// local socket beside it, in the user's runtime folder; a later start finds the lock taken,
// hands its request (a file to open, or only "come to the front") over the socket and ends.
// Where no socket can be made the lock alone still keeps a second instance off the port.
// Both are named after the display, so that desktops of their own (and the tests' X servers)
// each have their instance.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace gsm {

// What a later start asks of the running instance, as it travels over the socket: one line,
// "show" or "open " and the file's absolute path, percent-encoded in UTF-8.
struct InstanceRequest
{
    QString file; // absolute; empty: only come to the front
};
QByteArray EncodeInstanceRequest(const InstanceRequest &request);
// Nothing unless `line` (its newline taken off) is a well-formed request.
std::optional<InstanceRequest> DecodeInstanceRequest(const QByteArray &line);

// The longest request line read, newline included: a path of PATH_MAX bytes, each encoded.
inline constexpr qsizetype kMaxInstanceRequest = 3 * 4096 + 16;

class InstanceCheck : public QObject
{
    Q_OBJECT

public:
    // `name` keys the lock and the socket; the display's name is added to it.
    explicit InstanceCheck(const QString &name = QStringLiteral("gsmprog"),
                           QObject *parent = nullptr);
    ~InstanceCheck() override;

    // True when another instance runs; it has then been handed `request` when it could be
    // reached. Otherwise this instance holds the lock and listens for later starts. Call once,
    // before this instance shows a window of its own. Blocks for a few seconds at most.
    bool otherInstanceRunning(const InstanceRequest &request = {});

    // Whether the other instance took the request.
    bool handedOver() const { return m_handedOver; }

    // Makes `dialog` a transient of the other instance's window (X11), so the warning stands
    // over it. Call it after the dialog is shown: showing a dialog sets its owner anew.
    void placeOverOtherWindow(QWidget *dialog) const;

    // The window named to later starts, which place their warning over it.
    void setWindow(QWidget *window) { m_window = window; }

    // Where the socket is, for this user and display; and whether this instance listens there.
    QString socketName() const;
    bool listening() const { return m_server != nullptr; }

signals:
    // A later start's request, well-formed; emitted on this object's thread.
    void requested(const gsm::InstanceRequest &request);

private:
    QString basePath() const;
    bool handOver(const InstanceRequest &request);
    void listen();
    void serve(QLocalSocket *socket);

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QWidget *m_window = nullptr;
    std::optional<quint32> m_otherWindow;
    bool m_handedOver = false;
};

} // namespace gsm
