// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export.h"

#include <algorithm>
#include <QSaveFile>
#include <vector>

namespace {

// A cell that begins with "=", "+", "-" or "@" is a formula to a spreadsheet, unless it is a number: a
// name or an answer typed as one is kept as text.
QString harmless(const QString &text)
{
    if (text.isEmpty() || !QStringView(u"=+-@").contains(text.front()))
        return text;
    bool number = false;
    text.toDouble(&number);
    return number ? text : u'\'' + text;
}

} // namespace

std::optional<QString> exportAnswers(const QList<AnswerRecord> &records, const QString &path)
{
    // A class's year is some hundred thousand answers: they are put in order by reference.
    std::vector<const AnswerRecord *> inOrder;
    inOrder.reserve(std::size_t(records.size()));
    for (const AnswerRecord &record : records)
        inOrder.push_back(&record);
    std::stable_sort(inOrder.begin(), inOrder.end(), [](const AnswerRecord *a, const AnswerRecord *b) {
        if (a->learner != b->learner)
            return a->learner < b->learner;
        return a->runStarted < b->runStarted;
    });
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QByteArray contents("\xef\xbb\xbf");
    contents.reserve(records.size() * 80);
    contents += AnswerColumns;
    contents += "\r\n";
    QString learner, harmlessLearner;
    for (const AnswerRecord *record : inOrder) {
        AnswerRecord line = *record;
        if (line.learner != learner)
            harmlessLearner = harmless(learner = line.learner);
        line.learner = harmlessLearner;
        line.answer = harmless(line.answer);
        contents += answerLine(line);
        contents += "\r\n";
    }
    if (file.write(contents) != contents.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}
