#include "rewards/rouletteUI.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/TimeZoneUtility.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }
GameDocument& Document() { return Singleton<GameDocument>::Instance(); }
void Save() { Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Roulette); }

// The integer nearest to a single-precision value, halves to the even neighbour.
int32_t Nearest(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The prize labels sit this far out from the wheel's centre, as a share of its size.
constexpr float kLabelRadius = 0.36f;

}  // namespace

void rouletteUI::Init() {
    UIBase::Init();
    if (spinBtn != nullptr) {
        spinText = spinBtn->gameObject().GetComponentInChildren<platform::Text>(true);
        gameObject().Disposables().Add(spinBtn->onClick().Subscribe([this](const platform::Unit&) { Spin(); }));
    }
    ShowIdle();
    if (Player().roulettespin.Value() > 0) StartCoroutine(CoPayEarlierSpin());
}

// A spin paid for in an earlier run that ended before the wheel stopped. It pays on the next frame, once every
// screen of the scene (the item toast among them) has been set up.
platform::Routine rouletteUI::CoPayEarlierSpin() {
    co_await platform::NextFrame{};
    const int32_t steps = Player().roulettespin.Value();
    if (steps > 0 && !IsSpinning()) Settle(FinalAngle(steps));
}

// Opening the screen mid-spin leaves the spin alone: it goes on turning and will pay once.
void rouletteUI::AfterShow() {
    UIBase::AfterShow();
    if (!IsSpinning()) ShowIdle();
    _countDown = StartCoroutine(CoCountDown());
}

void rouletteUI::Hide() {
    UIBase::Hide();
    if (_countDown) StopCoroutine(std::exchange(_countDown, {}));
}

// With the day's spins spent the button counts down to the next day's while the screen is open.
platform::Routine rouletteUI::CoCountDown() {
    while (true) {
        co_await platform::WaitForSeconds(1.0);
        if (!IsSpinning() && Player().roulettecount.Value() <= 0) ShowIdle();
    }
}

void rouletteUI::LateUpdate() {
    if (spinImg == nullptr) return;
    const platform::Rect& wheel = spinImg->rect;
    const float cx = wheel.x + wheel.width / 2.f;
    const float cy = wheel.y + wheel.height / 2.f;
    const float radius = wheel.width * kLabelRadius;
    for (size_t k = 0; k < prizeLabels.size(); ++k) {
        platform::RectArea* label = prizeLabels[k];
        if (label == nullptr) continue;
        // The place of angle A sits A degrees clockwise of the pointer, so turning the wheel A degrees
        // counter-clockwise brings it under the pointer.
        const float degrees = spinImg->rotation - static_cast<float>(k) * 45.f;
        const float radians = degrees * std::numbers::pi_v<float> / 180.f;
        label->rect.x = cx - radius * std::sin(radians) - label->rect.width / 2.f;
        label->rect.y = cy - radius * std::cos(radians) - label->rect.height / 2.f;
    }
}

bool rouletteUI::IsSpinning() const {
    return spin && gameObject().engine().routines().IsRunning(spin);
}

void rouletteUI::Spin() {
    if (IsSpinning() || Player().roulettespin.Value() > 0) return;
    if (Player().roulettecount.Value() <= 0) return;
    _offer.Request([this] {
        Document().LogEvent("reward_roulette");
        if (IsSpinning()) return;
        StartSpin(platform::Random::Range(kFewestSteps, kMostSteps + 1));
    });
}

// The steps are saved before the wheel moves: from here on the spin is the player's, whatever happens.
void rouletteUI::StartSpin(int32_t steps) {
    randomValue = steps;
    Player().roulettespin.SetValue(steps);
    Save();
    _rotation = 0.f;
    if (spinImg != nullptr) spinImg->rotation = 0.f;
    spin = StartCoroutine(CoSpin());
}

platform::Routine rouletteUI::CoSpin() {
    Document().PlaySound("roulette");
    if (spinBtn != nullptr) spinBtn->gameObject().SetActive(false);
    for (int32_t i = 0; i < randomValue; ++i) {
        Turn();
        co_await platform::WaitForSeconds(StepWait(i, randomValue));
    }
    int32_t angle = ReadAngle(_rotation);
    if (angle % 45 != 0) {
        Turn();
        angle = ReadAngle(_rotation);
    }
    spin = {};
    Settle(angle);
}

void rouletteUI::Turn() {
    _rotation = std::fmod(_rotation + kStepDegrees, 360.f);
    if (spinImg != nullptr) spinImg->rotation = _rotation;
}

// Only the wheel's sound stops: the music plays on.
void rouletteUI::Settle(int32_t angle) {
    RouletteRules::Settle(angle);
    platform::SoundPlayer::Current().StopBus("fx");
    ShowIdle();
}

void rouletteUI::ShowIdle() {
    const int32_t left = Player().roulettecount.Value();
    if (spinBtn != nullptr) {
        spinBtn->gameObject().SetActive(true);
        spinBtn->dimmed = left <= 0;
    }
    if (spinText == nullptr) return;
    if (left > 0) {
        spinText->text =
            ExtensionMethods::Format(ExtensionMethods::GetTranslateText("button_roulette"), {std::to_string(left)});
        return;
    }
    const auto wait = TimeZoneUtility::UntilNextUtcDay(TimeZoneUtility::GetNowMilliTime());
    spinText->text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("roulette_spent"),
                                              {TimeZoneUtility::SpanText(wait)});
}

float rouletteUI::StepWait(int32_t i, int32_t steps) {
    float wait = 0.1f;
    if (i > Nearest(static_cast<float>(steps) * 0.5f)) wait = 0.2f;
    if (i > Nearest(static_cast<float>(steps) * 0.85f)) wait = 0.4f;
    return wait;
}

int32_t rouletteUI::FinalAngle(int32_t steps) {
    const int32_t turned = steps % 2 == 0 ? steps : steps + 1;
    return ReadAngle(std::fmod(static_cast<float>(turned) * kStepDegrees, 360.f));
}

int32_t rouletteUI::ReadAngle(float rotation) {
    const auto whole = static_cast<int32_t>(std::lround(rotation)) % 360;
    return whole < 0 ? whole + 360 : whole;
}
