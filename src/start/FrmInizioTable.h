// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The start window's controls as data: every control of FrmInizio in creation order with its
// design values (twips, #RRGGBB). FormBuilder makes the window from it.
#pragma once

#include "controls/ControlDesign.h"

namespace bexalo {

const FormDesign &frmInizioDesign();

// An option's face while it has the focus, and when it loses it again.
inline constexpr Colour kFocusColour = 0xFFC080;
inline constexpr Colour kOptionColour = 0xFFE0C0;

} // namespace bexalo
