#include "app/RewardedAdCard.h"

#include <cmath>
#include <utility>

#include "platform/localization/Localization.h"
#include "platform/services/RewardedAdLocal.h"
#include "platform/services/RewardedAdService.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "services/AssetBundleDocument.h"
#include "tables/TableManager.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/TranslatedText.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using platform::Localization;

// A wide card in the window's middle: the offer's picture on the left, its words and the countdown on the
// right, the close button under them.
constexpr Rect kCard{0.f, 0.f, 1040.f, 700.f};
constexpr Rect kAdLabel{40.f, 20.f, 960.f, 60.f};
constexpr Rect kPicture{40.f, 110.f, 400.f, 400.f};
constexpr Rect kTitle{480.f, 110.f, 520.f, 90.f};
constexpr Rect kBody{480.f, 210.f, 520.f, 260.f};
constexpr Rect kCountdown{480.f, 480.f, 520.f, 60.f};
constexpr Rect kCloseButton{590.f, 570.f, 300.f, 100.f};
constexpr platform::Color kCardColor{250, 244, 228, 255};
constexpr platform::Color kInkColor{50, 60, 80, 255};
constexpr int kItemBundle = static_cast<int>(EAssetBundle::item);

// The tips of the card, each with a picture of the item bundle.
constexpr std::pair<const char*, const char*> kTips[] = {
    {"ad_tip_lanes", "gold_icon"}, {"ad_tip_roulette", "roulette"}, {"ad_tip_quests", "quest"},
    {"ad_fact_elephant", "shop"}};

std::shared_ptr<platform::LocalRewardedAd> ShowingAd() {
    auto* local = dynamic_cast<platform::LocalRewardedAdService*>(&platform::RewardedAdService::Current());
    return local != nullptr ? local->showing() : nullptr;
}

platform::Text& Label(platform::Engine& engine, platform::Transform& parent, const char* name, Rect rect, int size) {
    platform::Text& text = ScreenParts::AddText(engine, parent, name, rect);
    text.fontSize = size;
    text.color = kInkColor;
    return text;
}

}  // namespace

RewardedAdCard& RewardedAdCard::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    // The ad is watched over everything, boxes and the tutorial's cover included.
    screen.GetComponent<platform::UIElement>()->sortingOrder = kSortingOrder;
    ScreenParts::Centre(screen, kCard);
    auto& card = screen.AddComponent<RewardedAdCard>();
    // A backdrop that answers nothing: presses stop at the card.
    ScreenParts::MakeChild(engine, screen.transform(), "blocker", ScreenParts::kFullScreen).AddComponent<platform::OnClickAction>();
    ScreenParts::MakeChild(engine, screen.transform(), "card", kCard)
        .AddComponent<platform::Picture>()
        .color = kCardColor;
    // The header follows the language even while the card is up.
    Label(engine, screen.transform(), "adTxt", kAdLabel, 30).gameObject().AddComponent<TranslatedText>("ad_label").Apply();
    card.offerImg = &ScreenParts::MakeChild(engine, screen.transform(), "offerImg", kPicture).AddComponent<platform::Picture>();
    card.titleTxt = &Label(engine, screen.transform(), "titleTxt", kTitle, 52);
    card.bodyTxt = &Label(engine, screen.transform(), "bodyTxt", kBody, 34);
    card.countdownTxt = &Label(engine, screen.transform(), "countdownTxt", kCountdown, 36);
    card.closeBtn = &ScreenParts::AddButton(engine, screen.transform(), "closeBtn", kCloseButton, "");
    return card;
}

std::vector<RewardedAdCard::Offer> RewardedAdCard::Offers() {
    std::vector<Offer> offers;
    for (const auto& [term, picture] : kTips) offers.push_back({term, std::string(term) + "_desc", picture});
    if (const auto& shop = Singleton<TableManager>::Instance().ShopTable) {
        for (const auto& [key, entry] : *shop)
            if (entry->tabtype == EShopTabType::Package) offers.push_back({entry->name, entry->desc, entry->image});
    }
    return offers;
}

void RewardedAdCard::Init() {
    UIBase::Init();
    if (closeBtn != nullptr)
        gameObject().Disposables().Add(closeBtn->onClick().Subscribe([](const platform::Unit&) { Close(); }));
}

// The card follows the ad service: it opens when an ad starts showing and goes when the ad has ended.
void RewardedAdCard::Update() {
    if (_ad == nullptr) {
        if (auto ad = ShowingAd()) Open(std::move(ad));
        return;
    }
    if (_ad->state() != platform::LocalRewardedAd::State::Showing) {
        // The ad ended by itself: the reward is earned.
        _ad.reset();
        Close();
        return;
    }
    ShowCountdown();
}

void RewardedAdCard::Open(std::shared_ptr<platform::LocalRewardedAd> ad) {
    _ad = std::move(ad);
    const auto offers = Offers();
    const Offer& offer = offers[_opened++ % offers.size()];
    titleTxt->text = Localization::Translate(offer.title);
    bodyTxt->text = Localization::Translate(offer.body);
    offerImg->sprite = {offer.picture, kItemBundle};
    closeBtn->transform().Find("label")->gameObject().GetComponent<platform::Text>()->text =
        Localization::Translate("ad_close");
    ShowCountdown();
    // With history and at once: the back key (or the close button) takes it away again.
    platform::ScreenRegistry::Current().ShowUiElement(kName, MessageBoxUtility::kCategory, true, true);
}

void RewardedAdCard::ShowCountdown() {
    const int seconds = static_cast<int>(std::ceil(_ad->RemainingSeconds()));
    countdownTxt->text = Localization::Translate("ad_countdown");
    const auto at = countdownTxt->text.find("{0}");
    if (at != std::string::npos) countdownTxt->text.replace(at, 3, std::to_string(seconds));
}

// The card goes without touching what the reward may have opened meanwhile, and leaves nothing for the
// back key to undo.
void RewardedAdCard::Close() {
    auto& registry = platform::ScreenRegistry::Current();
    registry.HideUiElement(kName, MessageBoxUtility::kCategory, false, true);
    registry.ForgetInHistory(kName, MessageBoxUtility::kCategory);
}

// Closed by the player before the reward: the ad ends without one.
void RewardedAdCard::Hide() {
    UIBase::Hide();
    if (auto ad = std::exchange(_ad, nullptr)) ad->Close();
}
