// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The controls of each place in both exercise windows, by name: its + and - buttons, its column,
// its beads and its boxes; the places in order, and the index of a place in arrays kept per place.
#pragma once

#include "exercise/Esercizio.h"

#include <array>
#include <cstddef>

namespace bexalo {

struct NomiPosto {
    const char *piu;
    const char *meno;
    const char *colonna;
    const char *perline;
    const char *caselle;
};

// Indexed by Posto: hundreds, tens, units.
inline constexpr std::array<NomiPosto, 3> kNomiPosto{{
    {"CmdContaHp", "CmdContaHm", "Frame6", "Picture21", "ImageH"},
    {"CmdContaDap", "CmdContaDam", "Frame5", "Picture11", "ImageDA"},
    {"CmdContaUp", "CmdContaUm", "Frame4", "Picture1", "ImageU"},
}};

inline constexpr std::array<Posto, 3> kPosti{Posto::Centinaia, Posto::Decine, Posto::Unita};

constexpr std::size_t indicePosto(Posto posto) { return static_cast<std::size_t>(posto); }

} // namespace bexalo
