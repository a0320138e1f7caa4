#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/TouchCamera.h"
#include "economy/GameDocument.h"
#include "frontend/GameFont.h"
#include "frontend/LayoutInventory.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/resources/TextResources.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/LayoutSpace.h"
#include "player/DataManager.h"
#include "screens/MainHudLayout.h"
#include "player/SaveLoadController.h"
#include "simulation/BillingPointController.h"
#include "support/GuestStart.h"
#include "support/FreshGame.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace {

using frontend::LayoutInventory;
using platform::LayoutSpace;
using platform::Rect;

constexpr float kSmallestText = 14.f;  // layout units: pixels at the UI scale of 1
constexpr float kLeastContrast = 4.5f;

struct Window {
    int width;
    int height;
};
constexpr Window kWindows[] = {{800, 600}, {1280, 720}, {1920, 1080}, {3840, 2160}};
constexpr float kScales[] = {1.f, 2.f};

std::string Named(const platform::GameObject& object) {
    std::string path = object.name;
    for (const platform::Transform* at = object.transform().parent(); at != nullptr; at = at->parent())
        path = at->gameObject().name + "/" + path;
    return path;
}

std::string Show(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << " " << r.width << " x " << r.height << ")";
    return out.str();
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 0.5f;  // rectangles that share an edge do not overlap
    return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width && a.y + kTouch < b.y + b.height &&
           b.y + kTouch < a.y + a.height;
}

bool InWindow(const Rect& r, const Window& window) {
    constexpr float kSlack = 0.5f;
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= window.width + kSlack &&
           r.y + r.height <= window.height + kSlack;
}

// The real main scene over the shipped content, every screen built; the text font as the window makes it.
class ScreenLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ImGui::CreateContext();
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        font = frontend::BuildGameFont(frontend::TranslationTexts());
        ImGui::GetIO().Fonts->Build();
    }
    static void TearDownTestSuite() { ImGui::DestroyContext(); }

    void SetUp() override {
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        testsupport::FreshGame();
        testsupport::PrepareGuestStart(engine, data.path());
        engine.scenes().LoadScene("SceneStart");
        for (int frame = 0; frame < 600 && engine.scenes().ActiveSceneName() != "SceneMain"; ++frame) engine.Step();
        ASSERT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
        engine.Run(2.0);
        kept = LayoutSpace::Current();
    }
    void TearDown() override {
        LayoutSpace::Current() = kept;
        platform::Localization::SetCurrentLanguage("English");
        platform::Clock::Unpin();
        platform::DataPaths::UseDefaultFolders();
        testsupport::FreshGame();
    }

    // Every screen the scenes registered, shown the way a player opens it.
    std::vector<platform::UIElement*> Screens() {
        std::vector<platform::UIElement*> screens;
        for (platform::UIElement* screen : engine.FindObjectsOfType<platform::UIElement>())
            if (screen->registered()) screens.push_back(screen);
        return screens;
    }

    // The layout faults of `screen` in this window at this scale, one line each.
    static std::vector<std::string> Faults(const platform::UIElement& screen, const Window& window, float scale) {
        const LayoutSpace space = LayoutSpace::ForWindow(window.width, window.height, scale);
        const LayoutInventory inventory = LayoutInventory::Of(screen, font, space);
        std::vector<std::string> faults;
        for (const LayoutInventory::Label& label : inventory.labels) {
            const std::string what = Named(*label.object);
            if (!label.fits) faults.push_back(what + ": its text does not fit " + Show(label.box));
            if (label.pixels / space.scale < kSmallestText - 0.01f)
                faults.push_back(what + ": text of " + std::to_string(label.pixels / space.scale) + " units");
            if (const float contrast = frontend::Contrast(label.ink, label.backing); contrast < kLeastContrast)
                faults.push_back(what + ": contrast " + std::to_string(contrast));
        }
        for (const LayoutInventory::Tip& tip : inventory.tooltips) {
            const std::string what = Named(*tip.label.object) + "'s tooltip";
            if (!tip.label.fits) faults.push_back(what + ": its text does not fit " + Show(tip.label.box));
            if (tip.label.pixels / space.scale < kSmallestText - 0.01f) faults.push_back(what + ": text too small");
            if (frontend::Contrast(tip.label.ink, tip.label.backing) < kLeastContrast) faults.push_back(what + ": contrast");
            if (!InWindow(tip.plate, window)) faults.push_back(what + " lies outside the window " + Show(tip.plate));
        }
        for (const Rect& box : inventory.drawn)
            if (!InWindow(box, window)) faults.push_back("a part lies outside the window " + Show(box));
        for (std::size_t i = 0; i < inventory.pressables.size(); ++i)
            for (std::size_t j = i + 1; j < inventory.pressables.size(); ++j)
                if (Overlap(inventory.pressables[i].box, inventory.pressables[j].box))
                    faults.push_back(Named(*inventory.pressables[i].object) + " overlaps " +
                                     Named(*inventory.pressables[j].object));
        return faults;
    }

    static ImFont* font;
    testsupport::TempDir data;
    platform::Engine engine;
    LayoutSpace kept;
};

ImFont* ScreenLayout::font = nullptr;

// Every screen, opened, in each language, in the smallest and the largest windows the game is made
// for and two between, at UI scales 1 and 2: every label's text fits its box, is at least 14 layout units
// high and stands out 4.5:1 from what it is drawn on; no part leaves the window; no two pressable widgets
// overlap.
TEST_F(ScreenLayout, EveryScreenFitsEveryWindowAtEveryScale) {
    auto& registry = platform::ScreenRegistry::Current();
    std::set<std::string> names;
    for (const platform::UIElement* screen : Screens()) names.insert(screen->elementName);
    for (const char* screen : {"main", "shop", "quest", "option", "lanes", "zooinfo", "attend", "tutorialmsg"})
        EXPECT_TRUE(names.count(screen)) << screen << " is among the screens checked";
    for (const platform::Language& each : platform::kLanguages) {
        const std::string language(each.name);
        platform::Localization::SetCurrentLanguage(language);
        frontend::TopUpGlyphs();  // as the window does before the next frame: the language's face and glyphs
        for (platform::UIElement* screen : Screens()) {
            const bool wasShown = screen->isVisible();
            if (!wasShown) registry.ShowUiElement(screen->elementName, screen->elementCategory, false, true);
            engine.Step();
            for (const Window& window : kWindows) {
                for (float scale : kScales) {
                    SCOPED_TRACE(language + " " + screen->elementName + " " + std::to_string(window.width) +
                                 "x" + std::to_string(window.height) + " at " + std::to_string(scale));
                    for (const std::string& fault : Faults(*screen, window, scale)) ADD_FAILURE() << fault;
                }
            }
            if (!wasShown) registry.HideUiElement(screen->elementName, screen->elementCategory, false, true);
            engine.Step();
        }
    }
}

// Every button of the HUD and the milestone panel explains itself under the pointer with a translated line
// (not its bare term), in English and in Korean; the checks above keep each tooltip readable and inside the
// window at every size.
TEST_F(ScreenLayout, EveryHudButtonHasATranslatedTooltip) {
    auto& registry = platform::ScreenRegistry::Current();
    for (const char* language : {"English", "Korean"}) {
        platform::Localization::SetCurrentLanguage(language);
        for (const char* name : {"main", "sequence"}) {
            for (platform::UIElement* screen : registry.GetUiElements(name, "SceneMain")) {
                const LayoutInventory inventory = LayoutInventory::Of(*screen, font, LayoutSpace::ForWindow(1280, 720, 1.f));
                std::set<const platform::GameObject*> explained;
                for (const LayoutInventory::Tip& tip : inventory.tooltips) {
                    explained.insert(tip.label.object);
                    EXPECT_EQ(tip.line.rfind("hud_tip_", 0), std::string::npos) << language << ": " << tip.line;
                }
                std::size_t buttons = 0;
                for (const LayoutInventory::Pressable& pressable : inventory.pressables) {
                    ++buttons;
                    EXPECT_TRUE(explained.count(pressable.object)) << language << ": " << Named(*pressable.object);
                }
                EXPECT_GT(buttons, 0u) << name;
            }
        }
    }
}

// The park points a new player must see at the opening view: the entrance, the bus stop, and each open lane's
// counter with the first places of its queue.
std::vector<std::pair<std::string, platform::Vector3>> OpeningSights(platform::Engine& engine) {
    std::vector<std::pair<std::string, platform::Vector3>> sights;
    for (const char* name : {"ArrivalPoint", "BusStop"})
        if (platform::GameObject* object = engine.Find(name)) sights.emplace_back(name, object->transform().position());
    constexpr std::size_t kQueueShown = 4;
    for (BillingPointController* lane : engine.FindObjectsOfType<BillingPointController>()) {
        if (lane->gameObject().layer != TouchCamera::kOpenLaneLayer) continue;
        for (std::size_t place = 0; place < kQueueShown; ++place)
            sights.emplace_back(lane->gameObject().name + " place " + std::to_string(place), lane->QueuePlace(place));
    }
    return sights;
}

// At the opening view, in every window and at both scales, the entrance, the bus stop and the open lane with
// its queue are in the window and no part of the HUD (its buttons, the balances, the milestone panel, the
// minimap) lies over them.
TEST_F(ScreenLayout, TheHudLeavesTheEntranceTheOpenLanesQueueAndTheBusStopInView) {
    const auto sights = OpeningSights(engine);
    ASSERT_GE(sights.size(), 2u + 4u) << "the entrance, the bus stop and one open lane";
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 opening = camera->transform().localPosition;
    const float zoom = camera->orthographicSize;
    auto& registry = platform::ScreenRegistry::Current();
    for (const Window& window : kWindows) {
        for (float scale : kScales) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " at " + std::to_string(scale));
            LayoutSpace::Current() = LayoutSpace::ForWindow(window.width, window.height, scale);
            camera->transform().localPosition = opening;
            camera->orthographicSize = zoom;
            camera->pixelWidth = static_cast<float>(window.width);
            camera->pixelHeight = static_cast<float>(window.height);
            engine.Step();  // the camera fits the ground into the new view
            std::vector<Rect> hud;
            for (const char* name : {"main", "sequence"})
                for (platform::UIElement* screen : registry.GetUiElements(name, "SceneMain"))
                    for (const Rect& box : LayoutInventory::Of(*screen, font, LayoutSpace::Current()).drawn)
                        hud.push_back(box);
            const float s = LayoutSpace::Current().scale;
            const Rect map = MainHudLayout::kMinimap;
            hud.push_back({map.x * s, map.y * s, map.width * s, map.height * s});
            for (const auto& [what, place] : sights) {
                const platform::Vector3 seen = camera->WorldToScreenPoint(place);
                const Rect point{seen.x, static_cast<float>(window.height) - seen.y, 1.f, 1.f};
                EXPECT_TRUE(InWindow(point, window)) << what << " is out of view at " << Show(point);
                for (const Rect& box : hud) EXPECT_FALSE(Overlap(point, box)) << what << " lies under " << Show(box);
            }
        }
    }
}

}  // namespace
