// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyid.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace pelisato {

// What the window shows of one key button, and the Tag the press handler looks up.
struct KeyFace
{
    QString text;         // the caption; lines separated by CR LF
    QString tag;          // free text: the registry text of a key, the input mode of a kind
    bool pressed = false; // drawn pushed in
    bool strong = false;  // the red highlight frame
    bool bold = false;
};

// The faces of every key button of the keyboard window, without a screen. The window's key
// buttons mirror it through keyChanged.
class KeySet final : public QObject
{
    Q_OBJECT
public:
    explicit KeySet(QObject *parent = nullptr);

    // Adds a key with an empty face; keys are listed in the order they were added.
    void add(KeyId id);

    // Whether the window has that key.
    bool contains(KeyId id) const { return faces_.contains(id); }

    // Every key in the order added.
    const QList<KeyId> &keys() const { return order_; }

    // The indices of one array, in the order added.
    QList<int> indices(KeyArray array) const;

    // The whole face of a key (an empty face for a key the window does not have).
    KeyFace face(KeyId id) const { return faces_.value(id); }

    QString text(KeyId id) const { return faces_.value(id).text; }
    QString tag(KeyId id) const { return faces_.value(id).tag; }
    bool isPressed(KeyId id) const { return faces_.value(id).pressed; }
    bool isStrong(KeyId id) const { return faces_.value(id).strong; }
    bool isBold(KeyId id) const { return faces_.value(id).bold; }

    // Sets the caption; the key is laid out again even when the text is the same.
    void setText(KeyId id, const QString &text);
    void setTag(KeyId id, const QString &tag);
    void setPressed(KeyId id, bool pressed);
    void setStrong(KeyId id, bool strong);
    void setBold(KeyId id, bool bold);

    // Shortcuts for the btnKey array.
    QString keyText(int index) const { return text({KeyArray::Key, index}); }
    QString keyTag(int index) const { return tag({KeyArray::Key, index}); }

Q_SIGNALS:
    // A key's face, Tag or state changed (writing what it holds already changes nothing).
    void keyChanged(pelisato::KeyId id);

private:
    template <typename Member, typename Value>
    void write(KeyId id, Member member, const Value &value);

    QHash<KeyId, KeyFace> faces_;
    QList<KeyId> order_;
};

} // namespace pelisato
