// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How each language the program speaks is written: the signs its schools write for multiplication
// and division, the direction of its arithmetic, where its percent sign stands, and the face that
// writes its script.
#pragma once

#include <QString>
#include <vector>

struct SchoolSigns
{
    const char *times = "times";   // the sign picture of a multiplication: "times" (×), "dot" (·)
    const char *divide = "divide"; // of a division: "divide" (÷), "colon" (:), "slash" (/)
    // Whether the problem runs from left to right also in a window laid out from right to left, as
    // Hebrew schools write arithmetic; Arabic schools write it from right to left, like the text.
    bool leftToRightProblems = false;
    // Whether the percent sign stands before the number, as Turkish writes it: "%67".
    bool percentSignFirst = false;
};

struct LanguageWays
{
    const char *language; // the name of its translation: "de", "pt_BR"
    SchoolSigns signs;
    // The face of its script where the faces the controls were made for lack it; none where they write
    // it.
    const char *scriptFace = nullptr;
    // The digits its schools write numbers in, by the one for zero, and its percent sign.
    char16_t zeroDigit = u'0';
    char16_t percentSign = u'%';
};

// Every language the program has a translation for, each once. English, the language the program is
// written in, is not among them: it writes × and ÷ and needs no face of its own.
const std::vector<LanguageWays> &languageWays();

// The ways of the language of the program's texts ("de", "pt_BR"); English's for English and any
// language the table does not know.
LanguageWays waysOf(const QString &language);

// The signs and the problem's direction of that language.
SchoolSigns schoolSigns(const QString &language);

// The text as the language of the program's texts writes its numbers: every ASCII digit in that
// language's digits and the percent sign in its own; the text as it is where the language writes
// ASCII digits, as most do.
QString withLanguagesDigits(const QString &text);
