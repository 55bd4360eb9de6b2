#include "singleinstance.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace gsm {

namespace {

bool isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

xcb_connection_t *x11Connection()
{
    if (!isX11())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    if (prop == XCB_ATOM_NONE)
        return {};
    XcbReply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 4096), nullptr),
        &std::free);
    if (!r || r->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

std::vector<xcb_window_t> children(xcb_connection_t *c, xcb_window_t w)
{
    XcbReply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr),
                                       &std::free);
    if (!r)
        return {};
    const xcb_window_t *begin = xcb_query_tree_children(r.get());
    return std::vector<xcb_window_t>(begin, begin + xcb_query_tree_children_length(r.get()));
}

struct TitleMatcher
{
    xcb_connection_t *c;
    QString title;
    xcb_atom_t netWmName;
    xcb_atom_t utf8;

    bool matches(xcb_window_t w) const
    {
        const QByteArray net = property(c, w, netWmName, utf8);
        if (!net.isEmpty())
            return QString::fromUtf8(net) == title;
        return QString::fromLatin1(property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING)) == title;
    }
};

} // namespace

std::optional<quint32> findTopLevelWindow(const QString &title)
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    const TitleMatcher match{c, title, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING")};

    // The window manager's list holds the managed clients, wherever their frames are.
    const QByteArray list = property(c, screen->root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const auto *ids = reinterpret_cast<const xcb_window_t *>(list.constData());
    for (int i = 0; i < list.size() / int(sizeof(xcb_window_t)); ++i)
        if (match.matches(ids[i]))
            return ids[i];

    // Hidden windows are not in that list. Walk the root's children, and one level below them
    // to look inside the frames that reparenting window managers put around their clients.
    for (xcb_window_t top : children(c, screen->root)) {
        if (match.matches(top))
            return top;
        for (xcb_window_t inner : children(c, top))
            if (match.matches(inner))
                return inner;
    }
    return std::nullopt;
}

InstanceCheck::InstanceCheck(const QString &title, const QString &lockName)
    : m_title(title), m_lockName(lockName)
{
}

bool InstanceCheck::otherInstanceRunning()
{
    if (isX11()) {
        m_window = findTopLevelWindow(m_title);
        return m_window.has_value();
    }
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_lock =
        std::make_unique<QLockFile>(dir + QLatin1Char('/') + m_lockName + QLatin1String(".lock"));
    m_lock->setStaleLockTime(0); // a lock left by a crashed instance is taken over
    return !m_lock->tryLock(0);
}

void InstanceCheck::placeOverOtherWindow(QWidget *dialog) const
{
    xcb_connection_t *c = x11Connection();
    if (!c || !m_window || !dialog)
        return;
    const xcb_window_t owner = *m_window;
    const auto own = static_cast<xcb_window_t>(dialog->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, own, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                        32, 1, &owner);
    xcb_flush(c);
}

} // namespace gsm
