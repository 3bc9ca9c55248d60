// SPDX-License-Identifier: MIT
#include "core/keyset.h"

namespace pelisato {

KeySet::KeySet(QObject *parent) : QObject(parent) {}

// A key already present is ignored, so its face is kept and order_ lists it only once.
void KeySet::add(KeyId id)
{
    if (faces_.contains(id))
        return;
    faces_.insert(id, {});
    order_.append(id);
}

// Scans every key in the order added, so the result keeps that order.
QList<int> KeySet::indices(KeyArray array) const
{
    QList<int> result;
    for (const KeyId &id : order_) {
        if (id.array == array)
            result.append(id.index);
    }
    return result;
}

// The member pointer picks which face field to write; an unknown key or an unchanged value returns
// before the write, so keyChanged fires only on a real change.
template <typename Member, typename Value>
void KeySet::write(KeyId id, Member member, const Value &value)
{
    auto face = faces_.find(id);
    if (face == faces_.end() || (*face).*member == value)
        return;
    (*face).*member = value;
    Q_EMIT keyChanged(id);
}

void KeySet::setText(KeyId id, const QString &text)
{
    write(id, &KeyFace::text, text);
}

void KeySet::setTag(KeyId id, const QString &tag)
{
    write(id, &KeyFace::tag, tag);
}

void KeySet::setPressed(KeyId id, bool pressed)
{
    write(id, &KeyFace::pressed, pressed);
}

void KeySet::setStrong(KeyId id, bool strong)
{
    write(id, &KeyFace::strong, strong);
}

void KeySet::setBold(KeyId id, bool bold)
{
    write(id, &KeyFace::bold, bold);
}

} // namespace pelisato
