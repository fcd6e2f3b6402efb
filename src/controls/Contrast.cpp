// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

#include "controls/Contrast.h"

#include <algorithm>
#include <cmath>

namespace bexalo {

namespace {

// One sRGB channel of 0..255 as linear light. WCAG 2.x writes the threshold 0.03928, sRGB
// 0.04045: no 8-bit value lies between the two, so both give the same ratios.
double linearChannel(unsigned value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(Colour colour)
{
    const double r = linearChannel((colour >> 16) & 0xFFu);
    const double g = linearChannel((colour >> 8) & 0xFFu);
    const double b = linearChannel(colour & 0xFFu);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double contrastRatio(Colour a, Colour b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLargeText(float points, bool bold) { return points >= 18.0f || (bold && points >= 14.0f); }

double requiredContrast(float points, bool bold) { return isLargeText(points, bold) ? 3.0 : 4.5; }

} // namespace bexalo
