// SPDX-License-Identifier: MIT
#include "platform/waylandtextsender.h"

#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace pelisato {

namespace {

// Keycodes are handed out from 9 upward; 8 is only the declared minimum and no key is defined
// there.
constexpr int firstKeycode = 9;
// XKB keycodes are evdev codes plus 8.
constexpr int evdevOffset = 8;
// The format value the keymap request uses for an XKB text keymap.
constexpr std::uint32_t keymapFormatXkbV1 = 1;

// A sealed in-memory file holding bytes (a keymap for the compositor), or -1.
int memoryFile(const QByteArray &bytes)
{
    // MFD_CLOEXEC keeps the descriptor out of any program this process executes.
    const int fd = memfd_create("pelisato-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    qsizetype written = 0;
    // write may write less than asked, so the loop continues from where it stopped; a zero or
    // failed write closes the file and reports -1.
    while (written < bytes.size()) {
        const ssize_t n =
            write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n <= 0) {
            close(fd);
            return -1;
        }
        written += n;
    }
    return fd;
}

} // namespace

// Spare keysyms get keycodes from 9 upward and Return and Tab are appended last: spares {a, b}
// give K9 = a, K10 = b, K11 = Return, K12 = Tab. Each key has a single level, so no modifier is
// needed to type it.
QByteArray keymapOf(const KeyBatch &batch)
{
    QList<std::uint32_t> keysyms = batch.spareKeysyms;
    keysyms << keysym::Return << keysym::Tab;
    QByteArray codes;
    QByteArray symbols;
    for (qsizetype i = 0; i < keysyms.size(); ++i) {
        const QByteArray code = QByteArray::number(firstKeycode + i);
        codes += "    <K" + code + "> = " + code + ";\n";
        symbols +=
            "    key <K" + code + "> { [ 0x" + QByteArray::number(keysyms[i], 16) + " ] };\n";
    }
    return "xkb_keymap {\n"
           "  xkb_keycodes \"pelisato\" {\n    minimum = 8;\n    maximum = 255;\n" +
           codes +
           "  };\n"
           "  xkb_types \"pelisato\" { include \"complete\" };\n"
           "  xkb_compatibility \"pelisato\" { include \"complete\" };\n"
           "  xkb_symbols \"pelisato\" {\n" +
           symbols + "  };\n};\n";
}

// Must mirror keymapOf's layout, with Return right after the spares and Tab after that. Callers
// pass only a batch's spares, Return or Tab; any other keysym would yield 8, where no key is
// defined.
int keycodeIn(const KeyBatch &batch, std::uint32_t keysym)
{
    const qsizetype spares = batch.spareKeysyms.size();
    if (keysym == keysym::Return)
        return firstKeycode + int(spares);
    if (keysym == keysym::Tab)
        return firstKeycode + int(spares) + 1;
    return firstKeycode + int(batch.spareKeysyms.indexOf(keysym));
}

// On a failed connection the returned null drops the sender, and its destructor releases whatever
// part of the connection was already made.
std::unique_ptr<WaylandTextSender> WaylandTextSender::create()
{
    std::unique_ptr<WaylandTextSender> sender(new WaylandTextSender);
    if (!sender->connect())
        return nullptr;
    // context_ as receiver ends the connection when the sender is destroyed. The armed text is
    // typed once the program stops being active, that is, when the user has clicked the target and
    // the focus moved to it.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &sender->context_,
                     [raw = sender.get()](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive || raw->armed_.isEmpty())
                             return;
                         // Clearing armed_ first means further state changes find it empty and
                         // type nothing twice.
                         const QString text = std::exchange(raw->armed_, QString());
                         raw->finishArmed(raw->type(text) ? Result::Typed : Result::Failed);
                     });
    return sender;
}

void WaylandTextSender::global(void *data, wl_registry *registry, std::uint32_t name,
                               const char *interface, std::uint32_t)
{
    auto *sender = static_cast<WaylandTextSender *>(data);
    // The first seat and first virtual keyboard manager announced are bound, each at version 1;
    // later announcements are ignored.
    if (!sender->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
        sender->seat_ =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (!sender->manager_ &&
             std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        sender->manager_ = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

// Removed globals are ignored.
void WaylandTextSender::globalRemove(void *, wl_registry *, std::uint32_t) {}

bool WaylandTextSender::connect()
{
    // Static because the registry keeps the listener's address for the life of the connection.
    static const wl_registry_listener listener{&WaylandTextSender::global,
                                               &WaylandTextSender::globalRemove};
    // A connection of its own: the virtual keyboard needs nothing of Qt's.
    display_ = wl_display_connect(nullptr);
    if (!display_)
        return false;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    // The first roundtrip waits until the compositor has announced its globals; without a seat or
    // a manager there is no virtual keyboard to create.
    if (wl_display_roundtrip(display_) < 0 || !seat_ || !manager_)
        return false;
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager_, seat_);
    // The second roundtrip sends the create request and confirms the connection still works.
    return wl_display_roundtrip(display_) >= 0;
}

// Objects are destroyed in reverse order of creation, and the connection is closed last.
WaylandTextSender::~WaylandTextSender()
{
    if (keyboard_)
        zwp_virtual_keyboard_v1_destroy(keyboard_);
    if (manager_)
        zwp_virtual_keyboard_manager_v1_destroy(manager_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_)
        wl_display_disconnect(display_);
}

// Sending never types at once: the text is stored and typed on the next deactivation. A second
// send before then replaces the stored text.
TextSender::Result WaylandTextSender::send(const QString &text)
{
    armed_ = text;
    return Result::Armed;
}

bool WaylandTextSender::type(const QString &text)
{
    // An empty plan counts as a failure, so nothing is typed.
    const QList<KeyBatch> batches = planKeyBatches(text, keysPerKeymap);
    if (batches.isEmpty())
        return false;
    QElapsedTimer clock;
    clock.start();
    for (const KeyBatch &batch : batches) {
        QByteArray keymap = keymapOf(batch);
        // The size passed with the keymap includes this terminator.
        keymap.append('\0'); // the compositor reads it as a C string
        const int fd = memoryFile(keymap);
        if (fd < 0)
            return false;
        zwp_virtual_keyboard_v1_keymap(keyboard_, keymapFormatXkbV1, fd,
                                       std::uint32_t(keymap.size()));
        close(fd);
        // All modifier state is cleared so each key arrives unmodified, matching the single-level
        // keys of the keymap.
        zwp_virtual_keyboard_v1_modifiers(keyboard_, 0, 0, 0, 0);
        for (const std::uint32_t sym : batch.presses) {
            // Wayland key events carry evdev codes: keycode 11 is sent as 3.
            const auto key = std::uint32_t(keycodeIn(batch, sym) - evdevOffset);
            // Timestamps are milliseconds since typing began; a press and its release share one.
            const auto time = std::uint32_t(clock.elapsed());
            zwp_virtual_keyboard_v1_key(keyboard_, time, key, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard_, time, key, WL_KEYBOARD_KEY_STATE_RELEASED);
        }
        // The roundtrip waits until the compositor has handled this batch's keys, so they are read
        // under this keymap before the next batch replaces it.
        if (wl_display_roundtrip(display_) < 0)
            return false;
    }
    return true;
}

} // namespace pelisato
