// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's four problem types.
#pragma once

// In the order the drill window's list was filled in; an item's data is its type.
enum class ProblemType { Addition, Division, Multiplication, Subtraction };

inline constexpr ProblemType AllProblemTypes[]
    = {ProblemType::Addition, ProblemType::Division, ProblemType::Multiplication, ProblemType::Subtraction};
