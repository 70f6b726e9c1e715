/*
 * Shows promoted games in three ways: icon slots, the full-screen card and a row of buttons. A
 * slot waits until the manager has its list, asks it for a game and stays hidden until the manager
 * delivers the icon. The card is filled by the manager and keeps its own copy of the game for
 * later clicks. The buttons bypass the manager and fetch their own list over HTTP.
 */
#include "services/promo/moregame_views.h"

#include <span>

#include "engine/base/json.h"
#include "engine/ports/http.h"
#include "services/facade/store_links.h"
#include "services/promo/moregame_manager.h"

namespace frostrow {
namespace {

constexpr float kCloseButtonDelay = 3;

}  // namespace

void MoregameItemUi::OnEnable() {
    IconView->Owner().SetActive(false);
    // On the first appearance Start does the loading. Without this check both would start a
    // sequence, and the slot could take two turns.
    if (started) StartSequence(LoadMoregame());
}

void MoregameItemUi::Start() {
    started = true;
    StartSequence(LoadMoregame());
}

Sequence MoregameItemUi::LoadMoregame() {
    const Ref<MoregameManager> manager = MoregameManager::Existing();
    // While an icon is still on its way the slot keeps its game and takes no further turn. Without
    // a manager it stays hidden.
    if (!manager || IsLoading) co_return;
    while (!manager->IsMoregameLoaded()) co_await NextFrame();
    manager->GetGame(*this);
}

void MoregameItemUi::ApplyMoregameInfor(const ImageUtils::Picture& icon) {
    IconView->picture = icon.name;
    IconView->Owner().SetActive(true);
    if (UseNativeSize)
        IconView->Owner().size = {static_cast<float>(icon.width), static_cast<float>(icon.height)};
    // Reported when the icon is applied, so a failed download counts as no showing.
    Infor.Report("Show");
}

void MoregameItemUi::OnClick() const {
    StoreLinks::OpenAppPage(Infor.GameLink);
    Infor.Report("Click");
}

void MoreGameFullManager::OnEnable() { StartSequence(ActiveCloseBtn()); }

// On unscaled time, since the card may arrive over a paused game.
Sequence MoreGameFullManager::ActiveCloseBtn() {
    closeBtn->SetActive(false);
    co_await UnscaledSeconds(kCloseButtonDelay);
    closeBtn->SetActive(true);
}

void MoreGameFullManager::ShowMoregame(const MoregameInfor& game, const ImageUtils::Picture& picture) {
    infor = game;
    infor.Report("FullShow");
    Img->picture = picture.name;
}

void MoreGameFullManager::ButtonDownloadClick() const {
    infor.Report("FullClick");
    StoreLinks::OpenAppPage(infor.GameLink);
}

void MoreGameButton::Start() {
    if (listAddress.empty()) return;
    Use<Http>().Get({listAddress}, Bind([this](const HttpResponse& response) {
                        if (response.Ok()) ShowList(response.body);
                    }));
}

void MoreGameButton::ShowList(std::string_view json) {
    const auto read = [](const JsonView& game) {
        return MoreGameInfo{game["bundleID"].Text(), game["name"].Text(), game["icon"].Text()};
    };
    const JsonView list = JsonView::Parse(json);
    // The first slot is kept for the featured game, and the other two draw from moreGames. Each
    // draw is made from the whole list, so both can land on the same game.
    Fill(slots.front(), read(list["featured"]));

    const std::vector<JsonView> others = list["moreGames"].Elements();
    if (others.empty()) return;
    for (const Slot& slot : std::span(slots).subspan(1)) Fill(slot, read(Random::Shared().Pick(others)));
}

void MoreGameButton::Fill(const Slot& slot, const MoreGameInfo& game) {
    // A game without an icon leaves its slot as it was.
    if (game.icon.empty()) return;
    slot.name->SetText(game.name);
    // The slot must be an element of `slots`: its offset there numbers the handler, so the second
    // slot gives "MoreGameButton.buttons:1". The package is copied because the game passed in is a
    // temporary.
    slot.button->OnClick(fmt::format("MoreGameButton.buttons:{}", &slot - slots.data()), *this,
                         [package = game.bundleID] {
                             Log::Debug("{}", package);
                             StoreLinks::OpenInMarket(package);
                         });
    // The slot is captured by reference, which is possible because it lives in the component's own
    // array and not in the caller's frame.
    ImageUtils::Download(game.icon, Bind([&slot](const std::optional<ImageUtils::Picture>& icon) {
                             if (!icon) return;
                             slot.icon->picture = icon->name;
                             slot.button->Owner().SetActive(true);
                         }));
}

}  // namespace frostrow
