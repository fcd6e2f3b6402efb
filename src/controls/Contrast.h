// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// Text contrast as WCAG 2.x measures it: the relative luminance of a colour, the ratio of two
// colours, and the ratio a text needs at its size (large text may do with less).
#pragma once

#include "controls/ControlDesign.h"

namespace bexalo {

double relativeLuminance(Colour colour);

// From 1 (the same colour) to 21 (black on white), whichever way round the two are.
double contrastRatio(Colour a, Colour b);

// At least 18 points, or 14 points bold.
bool isLargeText(float points, bool bold);

// 4.5 for body text, 3 for large text.
double requiredContrast(float points, bool bold);

} // namespace bexalo
