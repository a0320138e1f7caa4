#pragma once

#include <array>

// The UI scale, as the options screen offers it and the stored settings keep it ("uiscale", a float; 0 or
// none means automatic). The screens' layout units are multiplied by it, so one layout serves a small laptop
// and a 4K monitor; the window lowers it where the window could not hold a whole layout at it.
struct UiScale {
    static constexpr const char* kSetting = "uiscale";
    // The choices the options screen steps through, automatic first.
    static constexpr std::array<float, 7> kChoices{0.f, 1.f, 1.25f, 1.5f, 2.f, 2.5f, 3.f};

    // The stored choice (0: automatic).
    static float Chosen();
    static void Choose(float scale);
    // The choice after `scale` in kChoices, round to the first.
    static float Next(float scale);

    // The automatic scale for a window of this size on a display of `dpi` dots per inch (0: unknown): a
    // quarter step at a time, one at 1280 x 720 and 96 dpi, growing with the window's size or the display's
    // density, whichever asks more.
    static float Automatic(int width, int height, float dpi);
    // The scale to lay the window out at: the stored choice, or the automatic one.
    static float ForWindow(int width, int height, float dpi);
};
