// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelisato {

class KeyRegistry;

// The cycle lists of the mobile-phone pads, kept in the CycleList fields of the "K" (multi-tap)
// and "P" (pager) entries. CycleList counts from 0 like every QStringList: list position p,
// counted from 1, is index p - 1 (the 25th text of "Pは" is index 24).
//
// Multi-tap: "K" followed by a kana m holds m's row read cyclically from m, then m once more
// ("Kか": か き く け こ か), so a reader can step forward from the first n positions and backward
// from the last n without wrapping.
// Pager: "Pあ" ... "Pわ" hold ten groups of three, one per first digit 1..9, 0: the full-width
// digit, the text that digit followed by this key's digit stands for (empty for none), and an
// empty text.

// Empties the CycleList of text's entry and of its katakana and half-width forms, then appends
// each element of list to text's entry, its katakana form to the katakana entry and its
// half-width form to the half-width entry. A text or form that is not registered ends the call,
// keeping what it had already added.
void RegisterCycle(KeyRegistry &registry, const QString &text, const QStringList &list);

// The same for a list holding a list: the first inner list is the cycle (an empty outer list is
// an empty cycle).
void RegisterCycle(KeyRegistry &registry, const QString &text, const QList<QStringList> &list);

// The start-up cycle lists: the 57 multi-tap rotations of the ten kana rows, then the ten pager
// lists of 30 texts.
void registerPhoneCycles(KeyRegistry &registry);

} // namespace pelisato
