/*
 * Serves a list of five games as a remote record and checks what the promotion slots make of it:
 * which icon is shown, which page a click opens and what is reported. Icons are fetched after a
 * slot is made, so some time has to run before its picture is read. The last test uses a list from
 * an address of its own, for a column of three MoreGameButton slots.
 */
#include "scenes/promotion.h"

#include <gmock/gmock.h>

#include "engine/ports/store.h"
#include "services/promo/moregame_manager.h"
#include "services/promo/moregame_views.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Promotion : public EquippedTest {
protected:
    // Five games, of which "owned" is installed and "wide" alone has a card for this screen.
    Promotion() {
        MoregameInfors list;
        for (const std::string name : {"a", "owned", "wide", "b", "c"}) {
            // The names longer than one letter get a card, that is owned and wide; with owned
            // installed, wide is the one left to feature.
            list.Moregames.push_back({name, "icon/" + name,
                                      "https://store.example/store/apps/details?id=" + name, "tall",
                                      name.size() > 1 ? "card" : ""});
            ports.http.pages["icon/" + name] = name;
        }
        ports.http.pages["card"] = "card";
        ports.remote.served[MoregameManager::GetKey()] = list.ToJson();
        ports.device.installedApps = {"owned"};
        ports.settings.Override("links.store = 'https://store.example'");
    }

    MoregameItemUi& AddSlot(bool feature = false) {
        Object& box = Object::Instantiate([feature](Object& object) { AddPromotionSlot(object, feature); });
        // Lets the icon arrive before the caller reads it.
        Run(0.1f);
        return *box.Get<MoregameItemUi>();
    }
};

TEST_F(Promotion, EveryGameHasATurnBeforeTheOldestComesAgain) {
    // A braced list is read from left to right.
    const std::vector<std::string> icons{AddSlot().IconView->picture, AddSlot().IconView->picture,
                                         AddSlot().IconView->picture};
    // The order of the first three turns is left open. Neither owned nor wide takes part, and the
    // fourth slot shows the first icon again without a second request.
    EXPECT_THAT(icons, UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(AddSlot().IconView->picture, icons.front());
    EXPECT_EQ(std::ranges::count(ports.http.requested, "icon/" + icons.front()), 1);
}

TEST_F(Promotion, TheFeatureSlotLeadsToItsGamesPage) {
    AddSlot(true).OnClick();
    EXPECT_THAT(ports.device.openedUrls, ElementsAre("https://store.example/store/apps/details?id=wide"));
    EXPECT_THAT(ports.analytics.Take(),
                testing::IsSupersetOf({"MorgameAPI Show=wide", "MorgameAPI Click=wide"}));
}

TEST_F(Promotion, ASlotWhoseIconFailsStaysEmptyAndTriesAgainWhenShownAnew) {
    // With no pages left the icon cannot be fetched; the old ones are kept to be put back below.
    const auto pages = std::exchange(ports.http.pages, {});
    MoregameItemUi& slot = AddSlot();
    EXPECT_FALSE(slot.IconView->IsRunning());

    ports.http.pages = pages;
    // Switching the object off and on is what starts the second try.
    slot.Owner().SetActive(false);
    slot.Owner().SetActive(true);
    RunFrames();
    EXPECT_TRUE(slot.IconView->IsRunning());
}

TEST_F(Promotion, TheFirstLaunchShowsNoCard) {
    Run(1);
    // The card is fetched all the same; only its display is held back.
    EXPECT_THAT(ports.http.requested, Contains("card"));
    EXPECT_FALSE(Find<MoreGameFullManager>());
    EXPECT_EQ(Use<Store>().GetInt("FirstOpenMoreGame"), 1);
}

TEST_F(Promotion, TheThreeSlotsShowTheFeaturedGameAndTwoOthers) {
    ports.settings.Override("promotion.list_address = 'list'");
    // One featured game and one other have to serve three slots, so B fills the last two.
    ports.http.pages["list"] = R"({"featured": {"bundleID": "org.a", "name": "A", "icon": "icon/a"},
                                   "moreGames": [{"bundleID": "org.b", "name": "B", "icon": "icon/b"}]})";
    Object::Instantiate([](Object& object) { AddMoreGamesColumn(object, Kit::At(0, 0, 100, 300)); });
    Run(0.1f);
    for (const MoreGameButton::Slot& slot : Find<MoreGameButton>()->slots) {
        EXPECT_TRUE(slot.icon->IsRunning());
        slot.button->Click();
    }
    EXPECT_THAT(ports.device.openedUrls, ElementsAre("market://details?id=org.a", "market://details?id=org.b",
                                                     "market://details?id=org.b"));
}

}  // namespace
}  // namespace frostrow
