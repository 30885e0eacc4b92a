// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kept answer as a spreadsheet reads it: a CSV file.
#pragma once

#include "answerrecord.h"

#include <optional>
#include <QList>
#include <QString>

// Writes the records into the file, replacing it whole or leaving it as it was: UTF-8 with the mark
// that tells spreadsheets so, a header line, one line a record in the order of learner and time; a text
// that a spreadsheet would take for a formula ("=...") begins with an apostrophe. Why it failed, or
// nothing.
std::optional<QString> exportAnswers(const QList<AnswerRecord> &records, const QString &path);
