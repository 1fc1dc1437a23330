#pragma once
// Internal to the platform: a printer's dots as CUPS and IPP write them, and its print quality
// by the names a description gives it.

#include <optional>
#include <string>

// The dots a printer may have: a number outside is a fault of whoever gave it, never a dot.
inline constexpr int kFewestDotsPerInch = 10;
inline constexpr int kMostDotsPerInch = 9600;

// The dots per inch of a resolution of x by y dots per inch (or per centimetre): the coarser
// axis, a dot then never finer than the printer can place it along either. Nothing when
// either axis is not a whole number of dots from kFewestDotsPerInch to kMostDotsPerInch.
std::optional<int> PrinterDotsPerInch(long long x, long long y, bool perCentimetre);

// The same of a resolution as CUPS writes it ("600dpi", "1200x600dpi", "236dpcm"). Nothing
// for a text that is not a resolution, or one out of that range.
std::optional<int> ResolutionDotsPerInch(const std::string& value);

// A print quality as the job may ask it, by the description's name for it: the choice of
// cupsPrintQuality ("Draft", "Normal", "High") or the IPP print-quality 3, 4 and 5. Empty for
// any other text.
std::string PrintQualityChoice(const std::string& name, const std::string& value);
