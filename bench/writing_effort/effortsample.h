// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace pelisato::effort {

// One piece of a sentence that the simulated users convert on its own: its reading in kana and
// the text it must become.
struct Phrase
{
    QString reading;
    QString target;
};

// One line of a sample: the phrases in order and the line's number in the file.
struct Sentence
{
    int line = 0;
    QList<Phrase> phrases;

    // The finished text: every phrase's target, joined.
    QString target() const;

    // The sentence as one phrase, converted at once.
    Sentence whole() const;
};

// A sample file read: its sentences, and what was wrong with the lines that were skipped.
struct Sample
{
    QList<Sentence> sentences;
    QStringList problems;
};

// Reads lines "reading TAB target". A blank in both columns cuts the line into phrases (the
// same number on both sides); the blanks are not part of the text. Empty lines and lines
// starting with "#" are skipped.
Sample readSample(QTextStream &in);

} // namespace pelisato::effort
