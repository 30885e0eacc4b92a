// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export.h"

#include <algorithm>
#include <QSaveFile>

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

std::optional<QString> exportAnswers(QList<AnswerRecord> records, const QString &path)
{
    std::stable_sort(records.begin(), records.end(), [](const AnswerRecord &a, const AnswerRecord &b) {
        if (a.learner != b.learner)
            return a.learner < b.learner;
        return a.runStarted < b.runStarted;
    });
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QByteArray contents("\xef\xbb\xbf");
    contents += AnswerColumns;
    contents += "\r\n";
    for (AnswerRecord &record : records) {
        record.learner = harmless(record.learner);
        record.answer = harmless(record.answer);
        contents += answerLine(record);
        contents += "\r\n";
    }
    if (file.write(contents) != contents.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}
