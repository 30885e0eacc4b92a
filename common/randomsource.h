// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the drill's problems come from: a uniform sequence that is reseeded before every draw.
#pragma once

#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Sets the generator's state from the system clock.
    virtual void reseed() = 0;
    // The next value of the sequence, 0 <= value < 1.
    virtual float next() = 0;
};

// The real source: each reseed mixes a high-resolution clock reading into the generator's state,
// so two reseeds within one tick of a coarse clock still give independent draws.
class ClockRandomSource : public RandomSource
{
public:
    void reseed() override;
    float next() override;

private:
    std::mt19937 m_generator;
};
