// SPDX-License-Identifier: MIT
#include "effortsample.h"

namespace pelisato::effort {

QString Sentence::target() const
{
    QString text;
    for (const Phrase &phrase : phrases)
        text += phrase.target;
    return text;
}

Sentence Sentence::whole() const
{
    Phrase all;
    for (const Phrase &phrase : phrases) {
        all.reading += phrase.reading;
        all.target += phrase.target;
    }
    return {line, {all}};
}

Sample readSample(QTextStream &in)
{
    Sample sample;
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        const QStringList readings = columns.value(0).split(u' ', Qt::SkipEmptyParts);
        const QStringList targets = columns.value(1).split(u' ', Qt::SkipEmptyParts);
        if (columns.size() != 2 || readings.isEmpty() || readings.size() != targets.size()) {
            sample.problems.append(QStringLiteral("line %1: want \"reading TAB target\" with as "
                                                  "many phrases on both sides")
                                       .arg(number));
            continue;
        }
        Sentence sentence{number, {}};
        for (int i = 0; i < readings.size(); ++i)
            sentence.phrases.append({readings[i], targets[i]});
        sample.sentences.append(sentence);
    }
    return sample;
}

} // namespace pelisato::effort
