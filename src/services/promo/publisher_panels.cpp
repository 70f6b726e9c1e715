/*
 * Forwards button presses to the SDK facade, the promotion manager, the store links and the UI
 * manager. The test panel writes its status text before each SDK call, so that a callback's text
 * comes after it.
 */
#include "services/promo/publisher_panels.h"

#include "core/ui/ui_manager.h"
#include "services/facade/sdk.h"
#include "services/facade/store_links.h"
#include "services/promo/moregame_manager.h"

namespace frostrow {

void TestAPI::ShowBanner() {
    TxtStatus->SetText("Call show banner!");
    SDK::Instance().ShowBanner();
}

void TestAPI::HideBanner() {
    TxtStatus->SetText("Call hide banner!");
    SDK::Instance().HideBanner();
}

void TestAPI::ShowFull() {
    TxtStatus->SetText("Call show full!");
    // The callback ignores its argument, so the text is the same whatever the outcome.
    SDK::Instance().ShowInter(Bind([this](bool) { TxtStatus->SetText("Show full closed!"); }));
}

void TestAPI::ShowReward() {
    TxtStatus->SetText("Call show reward!");
    SDK::Instance().ShowReward(Bind([this](bool) { TxtStatus->SetText("Show reward finish & closed!"); }));
}

void TestAPI::GotoGame() {
    TxtStatus->SetText("Call go to game!");
    SDK::Instance().GotoGame();
}

void TestAPI::GotoStore() {
    TxtStatus->SetText("Call go to store!");
    SDK::Instance().GotoStore();
}

// Passes no fallback, so nothing happens when the picture is missing, the card was already shown
// or this is the first launch.
void TestAPI::ShowFullMore() { MoregameManager::Instance().ShowMoregameFull(); }

void UpdateGames::OnPressMoreGameButton() const { StoreLinks::OpenInMarket(androidPackage); }

void PollfishUiPanel::Close() { UIManager::Instance().ShowDefaultPage(); }

}  // namespace frostrow
