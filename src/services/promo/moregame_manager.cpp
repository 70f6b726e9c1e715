/*
 * Turns the remote list of games into one feature game and a pool for the icon slots, once the SDK
 * reports its fetch as completed. The feature's full-screen picture is requested straight away,
 * and its arrival brings up the card. Slots wait for `loaded`, then call GetGame, which hands back
 * an icon through ApplyMoregameInfor, now or when the download ends.
 */
#include "services/promo/moregame_manager.h"

#include "core/data/stored_value.h"
#include "core/utility.h"
#include "engine/render/screen.h"
#include "services/facade/sdk.h"
#include "services/facade/store_links.h"
#include "services/promo/moregame_views.h"

namespace frostrow {
namespace {

using ImageUtils::Picture;

constexpr StoredValue<int> kOpenedBefore{"FirstOpenMoreGame"};

bool IsLandscape() { return Screen::Size().x > Screen::Size().y; }

std::string FullLinkOf(const MoregameInfor& game) {
    return APIExtention::CorrectString(IsLandscape() ? game.FullLink_Landscape : game.FullLink_Portrait);
}

}  // namespace

void MoregameManager::Awake() {
    // Read before the flag is stored, so openFirstTime stays true for the whole first run, while
    // the next launch finds 1.
    openFirstTime = kOpenedBefore() == 0;
    if (openFirstTime) kOpenedBefore.Set(1);
    FindOrCreateSingleton::Awake();
    // A duplicate stops here, so the hooks are connected for the surviving instance alone.
    if (Existing() != this) return;

    SDK::Hooks().OnSetDefault.Connect(*this, std::bind_front(&MoregameManager::InitDefaultMoregame, this));
    SDK::Hooks().OnFetchCompleted.Connect(*this, [this] { LoadMoregame(); });
}

void MoregameManager::InitDefaultMoregame(RemoteConfig::Values& defaults) const {
    defaults[GetKey()] = AndroidMoregameInfors.ToJson();
}

std::string MoregameManager::GetPackage(const std::string& link) { return StoreLinks::PackageOf(link); }

void MoregameManager::LoadMoregame() {
    unshown = MoregameInfors::Parse(SDK::ReadRemoteText(GetKey())).Moregames;
    // Installed games go before the feature is chosen, so neither the card nor a slot offers one.
    std::erase_if(unshown,
                  [](const MoregameInfor& game) { return SDK::IsAppInstalled(GetPackage(game.GameLink)); });

    // The first flagged game wins, even without a full-screen picture. With none flagged, it is
    // the first that has a picture for the current orientation.
    auto feature = std::ranges::find(unshown, true, &MoregameInfor::Feature);
    if (feature == unshown.end()) {
        feature = std::ranges::find_if(unshown,
                                       [](const MoregameInfor& game) { return !FullLinkOf(game).empty(); });
    }
    if (feature != unshown.end()) {
        // Copied before the erase, which invalidates the iterator. Once out of the pool, the
        // feature takes no ordinary turns.
        featureItem = *feature;
        unshown.erase(feature);
    }
    APIExtention::Shuffle(unshown);
    loaded = true;
    LoadFullCard();
}

void MoregameManager::LoadFullCard() {
    if (!featureItem || FullLinkOf(*featureItem).empty()) return;
    ImageUtils::Download(FullLinkOf(*featureItem), Bind([this](const std::optional<Picture>& picture) {
                             if (!picture) return;
                             featureImage = picture;
                             Log::Debug("Moregame full loaded");
                             ShowMoregameFull();
                         }));
}

void MoregameManager::ShowMoregameFull(const std::function<void()>& noCard) {
    if (fullMoregameShowed || openFirstTime) return;
    // featureImage is set only after featureItem, so past this check both hold a value.
    if (!featureImage) {
        if (noCard) noCard();
        return;
    }
    const Object& card =
        Object::Instantiate(IsLandscape() ? MoregameFullCard_Landscape : MoregameFullCard_Portrait);
    card.Get<MoreGameFullManager>()->ShowMoregame(*featureItem, *featureImage);
    fullMoregameShowed = true;
}

void MoregameManager::GetGame(MoregameItemUi& slot) {
    // A feature slot falls back to an ordinary turn when there is no feature. With no game at all
    // the slot keeps the one it had, and a new slot leaves at the next line.
    if (const auto game = slot.IsFeature && featureItem ? featureItem : TakeTurn()) slot.Infor = *game;
    if (slot.Infor.IconLink.empty()) return;

    const std::string package = GetPackage(slot.Infor.GameLink);
    if (iconsByPackage.contains(package)) return slot.ApplyMoregameInfor(iconsByPackage.at(package));

    slot.IsLoading = true;
    const auto arrived = [this, package, waiting = Ref(slot)](const std::optional<Picture>& icon) {
        // Stored before the slot is checked, so an icon whose slot has gone still serves later
        // slots.
        if (icon) iconsByPackage.emplace(package, *icon);
        if (!waiting) return;
        // Cleared on failure too, or the slot would refuse to load when it next appears.
        waiting->IsLoading = false;
        if (icon) waiting->ApplyMoregameInfor(*icon);
    };
    ImageUtils::Download(slot.Infor.IconLink, Bind(arrived));
}

std::optional<MoregameInfor> MoregameManager::TakeTurn() {
    // Once the pool is empty, the game shown longest ago returns as its sole entry. If the random
    // turns were B, C, A, the next are B, C, A again.
    if (unshown.empty() && !shown.empty()) {
        unshown.push_back(shown.front());
        shown.pop_front();
    }
    if (unshown.empty()) return std::nullopt;

    const auto pick = unshown.begin() + Random::Shared().Range(0, static_cast<int>(unshown.size()));
    shown.push_back(*pick);
    unshown.erase(pick);
    return shown.back();
}

}  // namespace frostrow
