#pragma once

#include <QHash>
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

    // Number of rules.
    int size() const { return int(rules_.size()); }

private:
    QHash<QString, RomajiRule> rules_;
    QHash<QString, bool> prefixes_; // proper prefixes of inputs
};

} // namespace pelisato
