// SPDX-License-Identifier: MIT
#include "platform/x11textsender.h"

#include "platform/keybatches.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <functional>

#include <chrono>
#include <thread>
#include <vector>

// Xlib's macros (KeyPress, None, Bool ...) clash with Qt names: its headers come last.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xproto.h>

namespace pelisato {

namespace {

using namespace std::chrono_literals;

// How long the window manager may take to activate the target.
constexpr auto activationTimeout = 500ms;
// How long the user may still hold a modifier of the shortcut that started the send.
constexpr auto modifierTimeout = 1000ms;
// How long clients get to read a changed keyboard map before and after the key presses.
constexpr auto mapSettleTime = 50ms;
constexpr auto pollInterval = 10ms;

Atom atom(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

// The 32-bit items of a window's property, empty when it has none.
std::vector<unsigned long> propertyItems(Display *display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

bool waitUntil(std::chrono::milliseconds timeout, const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

bool isOwnWindow(WindowId window)
{
    const QList<QWindow *> windows = QGuiApplication::allWindows();
    for (const QWindow *own : windows) {
        if (own->handle() && WindowId(own->winId()) == window)
            return true;
    }
    return false;
}

// The spare keys: keycodes that have no keysym.
std::vector<KeyCode> spareKeys(Display *display)
{
    std::vector<KeyCode> spares;
    XkbDescPtr xkb = XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd);
    if (!xkb)
        return spares;
    for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
        if (XkbKeyNumSyms(xkb, code) == 0)
            spares.push_back(KeyCode(code));
    }
    XkbFreeKeyboard(xkb, 0, True);
    return spares;
}

// Puts one batch's characters on the spare keys in one map change and takes them off again,
// in one change, however the typing ends. The change goes through XKB: it covers the keycodes
// from the first to the last spare key used, and the keys between them are written back in
// their own XKB form (the core request would fold their groups into its columns).
class SpareKeyMapping
{
public:
    SpareKeyMapping(Display *display, const std::vector<KeyCode> &spares,
                    const QList<std::uint32_t> &keysyms)
        : display_(display), spares_(spares.begin(), spares.begin() + keysyms.size())
    {
        applied_ = apply(keysyms);
    }

    ~SpareKeyMapping()
    {
        if (applied_)
            apply({});
    }

    SpareKeyMapping(const SpareKeyMapping &) = delete;
    SpareKeyMapping &operator=(const SpareKeyMapping &) = delete;

    // Whether the characters are on the keys.
    bool applied() const { return applied_; }

private:
    // Gives spare key i keysyms[i] on one level, or no keysym when keysyms is empty.
    bool apply(const QList<std::uint32_t> &keysyms)
    {
        XkbDescPtr xkb = XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
        if (!xkb)
            return false;
        XkbMapChangesRec changes{};
        bool changed = true;
        for (std::size_t i = 0; i < spares_.size() && changed; ++i) {
            const KeyCode key = spares_[i];
            if (keysyms.isEmpty()) {
                changed =
                    XkbChangeTypesOfKey(xkb, key, 0, XkbGroup1Mask, nullptr, &changes) == Success;
                continue;
            }
            // One level: a capital letter stays a capital, whatever Shift or Caps Lock say.
            int oneLevel = XkbOneLevelIndex;
            changed =
                XkbChangeTypesOfKey(xkb, key, 1, XkbGroup1Mask, &oneLevel, &changes) == Success;
            KeySym *syms = changed ? XkbResizeKeySyms(xkb, key, 1) : nullptr;
            changed = syms != nullptr;
            if (syms)
                syms[0] = keysyms[qsizetype(i)];
        }
        changes.changed |= XkbKeySymsMask;
        changes.first_key_sym = spares_.front();
        changes.num_key_syms = spares_.back() - spares_.front() + 1;
        changed = changed && XkbChangeMap(display_, xkb, &changes);
        XkbFreeKeyboard(xkb, 0, True);
        XSync(display_, False);
        return changed;
    }

    Display *display_;
    std::vector<KeyCode> spares_;
    bool applied_ = false;
};

} // namespace

std::unique_ptr<X11TextSender> X11TextSender::create()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        return nullptr;
    return std::unique_ptr<X11TextSender>(new X11TextSender(display));
}

X11TextSender::X11TextSender(_XDisplay *display)
    : display_(display), root_(DefaultRootWindow(display)),
      activeAtom_(atom(display, "_NET_ACTIVE_WINDOW")), previous_(isOwnWindow)
{
    // Other clients' event masks are their own; this adds property changes to the program's.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, root_, &attributes);
    XSelectInput(display_, root_, attributes.your_event_mask | PropertyChangeMask);
    XFlush(display_);
    previous_.activated(activeWindow());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11TextSender::~X11TextSender()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11TextSender::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    if (notify->window == root_ && notify->atom == activeAtom_)
        previous_.activated(activeWindow());
    return false;
}

WindowId X11TextSender::activeWindow() const
{
    const std::vector<unsigned long> items = propertyItems(display_, root_, activeAtom_, XA_WINDOW);
    return items.empty() ? 0 : WindowId(items.front());
}

QList<WindowId> X11TextSender::normalClients() const
{
    const Atom typeAtom = atom(display_, "_NET_WM_WINDOW_TYPE");
    const Atom normal = atom(display_, "_NET_WM_WINDOW_TYPE_NORMAL");
    const Atom dialog = atom(display_, "_NET_WM_WINDOW_TYPE_DIALOG");
    QList<WindowId> clients;
    for (const unsigned long window :
         propertyItems(display_, root_, atom(display_, "_NET_CLIENT_LIST_STACKING"), XA_WINDOW)) {
        const std::vector<unsigned long> types = propertyItems(display_, window, typeAtom, XA_ATOM);
        if (types.empty() || types.front() == normal || types.front() == dialog)
            clients.append(WindowId(window));
    }
    return clients;
}

bool X11TextSender::activate(WindowId window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = activeAtom_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // a request on the user's behalf, as from a pager
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
    return waitUntil(activationTimeout, [&] { return activeWindow() == window; });
}

bool X11TextSender::modifiersReleased() const
{
    Window rootReturn = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &x, &y, &mask);
    return (mask & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask)) == 0;
}

TextSender::Result X11TextSender::send(const QString &text)
{
    const WindowId target = previous_.choose(normalClients());
    if (target == 0 || !activate(target))
        return Result::Failed;
    // A shortcut still held would turn the typed characters into the target's shortcuts.
    if (!waitUntil(modifierTimeout, [this] { return modifiersReleased(); }))
        return Result::Failed;
    return type(text) ? Result::Typed : Result::Failed;
}

bool X11TextSender::type(const QString &text) const
{
    const std::vector<KeyCode> spares = spareKeys(display_);
    const KeyCode returnCode = XKeysymToKeycode(display_, keysym::Return);
    const KeyCode tabCode = XKeysymToKeycode(display_, keysym::Tab);
    const QList<KeyBatch> batches = planKeyBatches(text, int(spares.size()));
    if (batches.isEmpty() || returnCode == 0 || tabCode == 0)
        return false;
    for (const KeyBatch &batch : batches) {
        const SpareKeyMapping mapping(display_, spares, batch.spareKeysyms);
        if (!mapping.applied())
            return false;
        std::this_thread::sleep_for(mapSettleTime);
        for (const std::uint32_t sym : batch.presses) {
            KeyCode code = sym == keysym::Return ? returnCode : sym == keysym::Tab ? tabCode : 0;
            if (code == 0)
                code = spares[std::size_t(batch.spareKeysyms.indexOf(sym))];
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
            XSync(display_, False);
        }
        std::this_thread::sleep_for(mapSettleTime);
    }
    return true;
}

} // namespace pelisato
