/*
 * Builds the counters for coins, shields and speed, the stars that fly to the lucky box, and the
 * popups for what was collected. The visible counters move between two parents as pages change: in
 * front of the pages that ask for them, and otherwise back at their home place. The buttons stay
 * at that home place. It reads the page names and the lucky box label from the menu, so it must
 * run after whatever sets them.
 */
#include "meta/home/show_coins_collected.h"
#include "meta/home/star_fly.h"
#include "meta/home/text_data.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

constexpr float kCounterHeight = 64;
constexpr float kCounterY = -70;
constexpr int kStarPlaces = 6;

// Goes from the label up to its capsule and takes the first child, so it depends on the icon being
// added to the capsule before anything else.
Object& IconOf(const Label& counter) { return *counter.Owner().Parent()->ChildList().front(); }

void FurnishPopup(Object& popup, const std::string& picture, bool pair, const std::string& text) {
    AddRays(popup, At(0, 60, 600, 600));
    // The tilted second picture is added first and so lies behind. The main one moves 36 to the
    // left to make room for it.
    if (pair) AddPicture(popup, picture, At(60, 90, 190, 190)).Owner().SetRotation(-14);
    AddPicture(popup, picture, At(pair ? -36 : 0, 70, 220, 220));
    AddText(popup, text, At(0, -110, 700, 120), Outlined(96));
}

// The capsules only show. What can be pressed stays on the home page, under every other.
Label& AddStock(Menu& menu, Object& counters, const char* icon, float x, float width, int shopIndex) {
    const Place place = TopLeft(x, kCounterY, width, kCounterHeight);
    // Button and capsule share one place but have different parents, so the button does not move
    // when the counters do.
    AddBox(*menu.counterPlace, "Stock", place)
        .Add<Button>()
        .Calls<&UIMenuController::ItemClick>(menu.controller, shopIndex);
    return AddCounter(counters, icon, place);
}

Button& AddFreeItems(Menu& menu, float x) {
    return AddVideoButton(*menu.counterPlace, "+2", TopLeft(x, kCounterY - 68, 132, 62));
}

void AddCounters(Menu& menu, Object& counters, ShowCoinsCollected& wallet) {
    constexpr float kShieldX = 425;
    constexpr float kSpeedX = 610;
    Label& coins = AddStock(menu, counters, "icon/coin", 185, 270, 0);
    Label& shields = AddStock(menu, counters, "icon/shield", kShieldX, 160, 1);
    Label& speed = AddStock(menu, counters, "icon/speed", kSpeedX, 160, 2);
    // Shields and speed get a TextData each. The coin label has none and goes to the wallet
    // instead.
    shields.Owner().Add<TextData>(TextData::DataType::Shield);
    speed.Owner().Add<TextData>(TextData::DataType::Speed);
    AddFreeItems(menu, kShieldX).Calls<&UIMenuController::GetShieldAds>(menu.controller);
    AddFreeItems(menu, kSpeedX).Calls<&UIMenuController::GetSpeedAds>(menu.controller);

    wallet.coinTextMain = coins;
    // Ties each picture to the icon of its own counter, so a wrong pair would point one prize at
    // another's counter.
    wallet.looks = {
        {{"icon/coin", IconOf(coins)}, {"icon/shield", IconOf(shields)}, {"icon/speed", IconOf(speed)}}};
}

void AddStarFlight(Menu& menu) {
    StarFly& flight = AddBox(menu.canvas, "Stars").Add<StarFly>();
    flight.posionEnd = IconOf(*menu.controller.luckyBoxProgress);
    flight.starTemplate = [](Object& star) {
        AddPicture(star, "ui/glow", At(0, 0, 300, 300)).color = Colour("yellow");
        AddPicture(star, "icon/star", At(0, 0, 150, 150));
    };
    // Three in a row are a level's own; a doubled reward adds a row below them.
    for (int place = 0; place < kStarPlaces; ++place) {
        // Places 0 to 2 form the upper row and 3 to 5 the lower, with the middle of each row 40
        // higher. Place 1 lies at 150 + 40 = 190, place 3 at -10, and place 4 at -10 + 40 = 30.
        const float y = (place < 3 ? 150.0f : -10.0f) + (place % 3 == 1 ? 40.0f : 0.0f);
        flight.starPos.emplace_back(AddBox(flight, "Place", At(Spread(place % 3, 3, 190), y)));
    }
}

}  // namespace

void AddWalletLayer(Menu& menu) {
    Object& front = AddBox(menu.canvas, "Front");
    Object& counters = AddBox(*menu.counterPlace, "Counters");
    // The set of page names is copied here, so a ShowCountersOn after this call has no effect. A
    // page that is not in the set sends the counters back to the home place.
    Static<PageSignals>().onShowPage.Connect(
        counters,
        [&counters, &front, &back = *menu.counterPlace, shownOn = menu.pagesWithCounters](
            const std::string& page) { counters.SetParent(shownOn.contains(page) ? &front : &back); });

    // Stars and wallet are added to the canvas after the front box, so that what flies passes over
    // the counters.
    AddStarFlight(menu);
    ShowCoinsCollected& wallet = AddBox(menu.canvas, "Wallet").Add<ShowCoinsCollected>();
    wallet.popupTemplate = FurnishPopup;
    wallet.iconSize = {80, 80};
    AddCounters(menu, counters, wallet);
}

}  // namespace frostrow
