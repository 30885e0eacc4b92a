// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each learner's answers are kept, and reading them back: one file per learner and computer,
// in the user's own data folder or a class's folder, appended to and never rewritten.
#pragma once

#include "answerrecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace Records {

// The first line of every file of answers, with the version of its format.
inline constexpr char FileHeader[] = "vivaruv answers 1";
inline constexpr char FileSuffix[] = ".v1.answers";

// The folder the answers are kept in: the one given, or the user's own data folder.
QString folder(const QString &chosen);

// The learner when no names are set: the user logged in.
QString userLearner();

// The file of a learner's answers on this computer, in the folder: "Ada@pc-4b-07.v1.answers", with
// any character that a file name cannot hold on Linux, Windows or a file server written as %XX.
QString fileName(const QString &learner, const QString &computer);
QString thisComputer();

// What could be read: the records, in the order of the files and their lines, and a sentence for
// each line or file that could not be.
struct Read
{
    QList<AnswerRecord> records;
    QStringList skipped;
};

// Every file of answers in the folder, or only the learner's.
Read readFolder(const QString &folder, const QString &learner = QString());
// The same, a Read for each file.
std::vector<Read> readEachFile(const QString &folder, const QString &learner = QString());
Read readFile(const QString &path);

// The learners whose answers the folder holds, by their files' names.
QStringList learnersIn(const QString &folder);

// Deletes every file of the learner's answers in the folder, on every computer; gives whether all went.
bool deleteLearner(const QString &folder, const QString &learner);

} // namespace Records
