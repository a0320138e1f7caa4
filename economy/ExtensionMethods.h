#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Sprite.h"

// Helpers every screen shares. Gold is written in the game's short scale: below a million the amount itself
// with thousands grouped ("999,999.9"), from a million on at most three digits and a suffix ("1.5 A").
class ExtensionMethods {
public:
    static constexpr std::size_t ShortScaleSize = 129;

    // Both styles currently write the same text; the argument is kept so that call sites already say which
    // style they want.
    enum class CurrencyType { Default = 0, SI = 1 };

    // Suffixes by power of a thousand: entry i stands for 1000^(i + 1). Entry 0 is "", then "A" (a million)
    // to "Z", then "AA", "AB", ... Built on first use.
    static const std::array<std::string, ShortScaleSize>& ShortScaleReference();

    // The amount cut (toward minus infinity) to one decimal and written with its suffix. 0 and NaN give "0";
    // an infinite amount is written as the largest finite one.
    static std::string ToCurrencyString(double value, CurrencyType currencyType = CurrencyType::Default);

    // The term's text in the current language, or in English when that language has none. A term the
    // translation source lacks is shown as the term itself (and logged once), so the gap shows on screen.
    static std::string GetTranslateText(const std::string& name);
    // The picture `name` of the art bundle loaded at start-up with index `bundle` (item pictures are bundle
    // 1); the front-end draws it from that bundle's pictures.
    static platform::Sprite GetImage(const std::string& name, int bundle);
    // Fills the placeholders {0}, {1} ... of a translated format with `arguments`, in order.
    static std::string Format(std::string format, const std::vector<std::string>& arguments);

    // Puts the node and everything below it on `layer`, depth first (an open lane is drawn and picked on one
    // layer, a closed one on another).
    static void ChangeLayersRecursively(platform::Transform& trans, int layer);

    // Where the park point `pos`, lowered onto the ground, is seen on the screens: layout units (see
    // platform::LayoutSpace) from the top-left corner of `canvasRect` (x right, y down), in the view of the
    // camera tagged "UICamera" (the main camera's view when there is none). Nothing is seen without a main camera: the result is then (0, 0, 0).
    static platform::Vector3 GetUICameraPos(platform::Vector3 pos, const platform::Rect& canvasRect);
};
