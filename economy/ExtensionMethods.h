#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"

// Helpers the whole game shares. Gold is written in the game's short scale: below a million the amount itself
// with thousands grouped ("999,999.9"), from a million on at most three digits and a suffix ("1.5 A"). A
// namespace rather than a class, so the helpers that only screens need (ui/ScreenExtensionMethods.h) join it
// on their own floor.
namespace ExtensionMethods {

inline constexpr std::size_t ShortScaleSize = 129;

// Both styles currently write the same text; the argument is kept so that call sites already say which
// style they want.
enum class CurrencyType { Default = 0, SI = 1 };

// Suffixes by power of a thousand: entry i stands for 1000^(i + 1). Entry 0 is "", then "A" (a million)
// to "Z", then "AA", "AB", ... Built on first use.
const std::array<std::string, ShortScaleSize>& ShortScaleReference();

// The amount cut (toward minus infinity) to one decimal and written with its suffix. 0 and NaN give "0";
// an infinite amount is written as the largest finite one.
std::string ToCurrencyString(double value, CurrencyType currencyType = CurrencyType::Default);

// The term's text in the current language, or in English when that language has none. A term the
// translation source lacks is shown as the term itself (and logged once), so the gap shows on screen.
std::string GetTranslateText(const std::string& name);
// Fills the placeholders {0}, {1} ... of a translated format with `arguments`, in order.
std::string Format(std::string format, const std::vector<std::string>& arguments);

// Puts the node and everything below it on `layer`, depth first (an open lane is drawn and picked on one
// layer, a closed one on another).
void ChangeLayersRecursively(platform::Transform& trans, int layer);

}  // namespace ExtensionMethods
