// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace pelisato {

// One romaji rule: typed letters, the kana they give, and the letters left pending afterwards
// (a doubled consonant gives っ and leaves the consonant).
struct RomajiRule
{
    QString input;
    QString output;
    QString next;
};

// What romaji gives: kana with the letters that typed them, or letters that made no kana.
struct RomajiPiece
{
    QString kana;
    QString raw;
    bool literal = false;
};

// The romaji table, kept as data: one rule per line, "input output [next]" separated by blanks;
// blank lines and lines starting with "#" are skipped. Inputs are lower-case letters.
class RomajiTable
{
public:
    // The usual table of Japanese input methods.
    static const RomajiTable &standard();

    // A table of the rules in text (tests load a few of their own).
    static RomajiTable fromText(QStringView text);

    // The rule whose input is exactly input, or null.
    const RomajiRule *rule(const QString &input) const;

    // Whether some rule's input is longer than input and starts with it.
    bool isPrefixOfLonger(const QString &input) const;

    // Adds letter to the letters pending; what it completes goes to out, what may still grow
    // stays pending.
    void feed(QString &pending, QChar letter, QList<RomajiPiece> &out) const;

    // Resolves the pending letters one step (their best rule, or the letters as they are).
    void resolveOnce(QString &pending, QList<RomajiPiece> &out) const;

    // Hiragana of letters read as romaji; other characters and letters that make no kana come
    // out in full width.
    QString toHiragana(const QString &raw) const;

    // Every rule, in no particular order.
    QList<RomajiRule> rules() const { return rules_.values(); }

    // Number of rules.
    int size() const { return int(rules_.size()); }

private:
    QHash<QString, RomajiRule> rules_;
    QHash<QString, bool> prefixes_; // proper prefixes of inputs
};

} // namespace pelisato
