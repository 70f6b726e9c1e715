#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "core/singleton.h"
#include "core/ui/image_utils.h"
#include "engine/ports/remote_config.h"
#include "services/promo/moregame_infor.h"

namespace frostrow {

class MoregameItemUi;

// Promotes the maker's other games that are not installed: one on a full-screen card, once a run and never
// on the first launch, and the rest in icon slots. It must wake before the services facade starts.
class MoregameManager final : public FindOrCreateSingleton<MoregameManager> {
public:
    // The default of the remote list.
    MoregameInfors AndroidMoregameInfors;
    // Each furnishes an object with a MoreGameFullManager.
    Template MoregameFullCard_Landscape;
    Template MoregameFullCard_Portrait;

    static std::string GetKey() { return "moregameInfor_android"; }
    bool IsMoregameLoaded() const { return loaded; }
    // A store page's address without its prefix, or a bare package id as it is.
    static std::string GetPackage(const std::string& link);
    // Offers the shipped list as the remote list's default.
    void InitDefaultMoregame(RemoteConfig::Values& defaults) const;

    // Gives the slot a game and then its icon. Every game has a turn before any comes again.
    void GetGame(MoregameItemUi& slot);
    // `noCard` is called only when a card is due and its picture is missing.
    void ShowMoregameFull(const std::function<void()>& noCard = {});

    void Awake() override;

private:
    void LoadMoregame();
    void LoadFullCard();
    std::optional<MoregameInfor> TakeTurn();

    bool openFirstTime = false;
    bool loaded = false;
    bool fullMoregameShowed = false;
    std::vector<MoregameInfor> unshown;
    // Oldest first.
    std::deque<MoregameInfor> shown;
    std::optional<MoregameInfor> featureItem;
    std::optional<ImageUtils::Picture> featureImage;
    std::map<std::string, ImageUtils::Picture> iconsByPackage;
};

}  // namespace frostrow
