#include "screens/PriceLook.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "player/DataManager.h"

namespace PriceLook {

void Show(platform::Button* button, double price) {
    if (button == nullptr) return;
    button->dimmed = Singleton<DataManager>::Instance().USER.gold.Value() < price;
}

void FollowGold(platform::GameObject& owner, std::function<void()> redraw) {
    owner.Disposables().Add(Singleton<DataManager>::Instance().USER.gold.SkipFirst().Subscribe(
        [redraw = std::move(redraw)](double) { redraw(); }));
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", std::fabs(value) < 1.0 ? 2 : 1, value);
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

}  // namespace PriceLook
