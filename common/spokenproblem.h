// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A problem as a screen reader says it.
#pragma once

#include "problemtype.h"

#include <optional>
#include <QString>

// "7 times 8", "56 divided by 7": the two numbers as shown, with the operation in words. Without a
// type, the numbers alone.
QString spokenProblem(std::optional<ProblemType> type, const QString &first, const QString &second);

// "7 times 8 is 56": a problem as spokenProblem says it, with its answer.
QString spokenFact(const QString &problem, const QString &answer);
