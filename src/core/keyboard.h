// SPDX-License-Identifier: MIT
#pragma once

#include "core/inputmode.h"
#include "core/keyset.h"
#include "core/windowstate.h"

#include <QObject>
#include <QString>

namespace pelisato {

// The keyboard window without its screen: the window state, the faces of every key, the
// start-up sequence and the switching of key kinds.
class Keyboard final : public QObject
{
    Q_OBJECT
public:
    explicit Keyboard(QObject *parent = nullptr);

    WindowState &state() { return state_; }
    const WindowState &state() const { return state_; }
    KeySet &keys() { return keys_; }
    const KeySet &keys() const { return keys_; }

    // The key tables every key press reads, registered: the stroke table, the variants and the
    // phone cycles. The program reads them as the build wrote them out (keytablesdata.h).
    static KeyRegistry buildKeyTables();

    // The start-up sequence: takes the key tables, labels every fixed key and selects the
    // hiragana kind. executableFolder is the folder the program runs from. Each statement runs
    // even when an earlier one failed.
    void Load(const QString &executableFolder, KeyRegistry keyTables = buildKeyTables());

    // Selects key kind k (4 to 11): pushes its button in, sets the input mode, relabels the grid.
    void SelectKeyKind(int k);

    // The key kind whose button is pushed in (0 before the first selection).
    int pressedKind() const { return state_.PressedKind; }

Q_SIGNALS:
    // The text area must switch to this input mode.
    void inputModeRequested(pelisato::InputMode mode);

private:
    void labelFixedKeys();
    void labelKindButtons();

    WindowState state_;
    KeySet keys_;
};

} // namespace pelisato
