/*
 * Builds the shop as one horizontal shelf with three sections: featured, coin packs and items.
 * Tabs above the shelf lead to the sections by number. One BuyIteam on the page serves the free
 * coins and both items, while the coin packs have a BuyCoin of their own. The labels made here are
 * handed to these components, so that they can write amounts and prices into them. The controller
 * also gets the shelf and the last two sections.
 */
#include "meta/shop/buy_coin.h"
#include "meta/shop/buy_iteam.h"
#include "meta/shop/tab_main_menu.h"
#include "meta/skins/skin_show.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

// The shelf holds three sections, each as wide as the view.
constexpr int kSections = 3;
constexpr float kSectionWidth = 1660;
constexpr float kCardHeight = 620;
constexpr float kHalfCardWidth = 800;
// One height for the buttons of every card, so that they line up across the shelf.
constexpr float kButtonY = -226;

// Side 0 is the first half of a section and side 1 the second. A half is 1660 / 2 = 830 wide,
// which leaves 30 between two cards of 800.
Object& AddHalfCard(Object& section, int side, const char* title, Tone tone) {
    Object& card =
        AddCard(section, At(Spread(side, 2, kSectionWidth / 2), 0, kHalfCardWidth, kCardHeight), tone);
    AddRays(card, At(0, 60, 460, 460));
    AddText(card, Term{title}, Top(0, -62, 700, 70), Outlined(54));
    return card;
}

void AddShowcase(Menu& menu, Object& section) {
    constexpr int kShownSkins = 5;

    Object& card = AddHalfCard(section, 0, "shop.new_looks", Tone::Blue);
    SkinShowInMenu& showcase = card.Add<SkinShowInMenu>();
    for (int skin = 0; skin < kShownSkins; ++skin) {
        // The figures all stand on one spot and are listed by skin number, so SkinShowInMenu has
        // to show one at a time.
        showcase.listSkin.emplace_back(AddSkinFigure(card, skin, {0, -20}, 1.8f).Owner());
    }
    Clicks(AddIconButton(card, "icon/back", At(-260, 20, 92, 92))).Calls<&SkinShowInMenu::PreSkin>(showcase);
    Clicks(AddIconButton(card, "icon/next", At(260, 20, 92, 92))).Calls<&SkinShowInMenu::NextSkin>(showcase);
    AddButton(card, Term{"shop.all_skins"}, At(0, kButtonY, 440, 110), Tone::Blue, "icon/skins")
        .Calls<&UIMenuController::SkinClick>(menu.controller);
}

void AddFreeCoins(Object& section, BuyIteam& shop) {
    Object& card = AddHalfCard(section, 1, "shop.free_coins", Tone::Gold);
    Bob(AddPicture(card, "prize/coins_2", At(0, 40, 340, 340)));
    // Keeps the label of the button itself, so what the shop writes there appears on the button.
    shop.coinAdsText =
        LabelOf(AddCoinVideoButton(card, At(0, kButtonY, 440, 110)).Calls<&BuyIteam::BuyCoinAds>(shop));
}

void AddCoinPacks(Object& section) {
    constexpr int kPacks = 4;
    // Counted from 0, so this is the third pack, with the picture coins_3 and the handler
    // BuyCoinPark3. The handler is named outright below, so moving the offer to another pack means
    // changing it as well.
    constexpr int kPackOnOffer = 2;

    BuyCoin& packs = section.Add<BuyCoin>();
    for (int pack = 0; pack < kPacks; ++pack) {
        const bool offered = pack == kPackOnOffer;
        // Four packs share the section, 1660 / 4 = 415 each, which leaves 27 between cards of 388.
        Object& card = AddCard(section, At(Spread(pack, kPacks, kSectionWidth / kPacks), 0, 388, kCardHeight),
                               offered ? Tone::Gold : Tone::Grey);
        if (offered) AddRays(card, At(0, 100, 380, 380));
        Image& heap = AddPicture(card, fmt::format("prize/coins_{}", pack + 1), At(0, 100, 290, 290));
        // The labels are stored by pack number, and at() throws if coinPark has fewer places than
        // kPacks.
        packs.coinPark.at(pack) = AddText(card, "", At(0, -96, 320, 76), offered ? Outlined(64) : Ink(56));
        if (offered) {
            Bob(heap);
            AddVideoButton(card, Term{"shop.free"}, At(0, kButtonY, 320, 110))
                .Calls<&BuyCoin::BuyCoinPark3>(packs);
        } else {
            // A pack that is not on offer is dimmed and gets a text in place of a button, so there
            // is nothing to press.
            heap.Owner().alpha = 0.55f;
            AddText(card, Term{"shop.not_on_sale"}, At(0, kButtonY, 320, 90), Prose(32));
        }
    }
}

// Returns the label of the price.
template <auto BuyForCoins, auto BuyForVideo>
Label& AddItem(Object& card, BuyIteam& shop, const char* picture, const char* about) {
    // The two offers stand this far to either side of the middle. Their centres are 372 apart, so
    // buttons of 340 keep a gap of 32.
    constexpr float kOfferX = 186;
    // Makes a box with the picture and the number of items, and returns it as the parent of the
    // button. The button then sits at the box's own origin, and the whole offer moves with x.
    const auto addOffer = [&card, picture](float x, int count) -> Object& {
        Object& offer = AddBox(card, "Offer", At(x, kButtonY));
        AddPicture(offer, picture, At(-34, 90, 56, 56));
        AddText(offer, fmt::format("x{}", count), At(56, 90, 110, 56), Ink(42, Align::Left));
        return offer;
    };

    Bob(AddPicture(card, picture, At(0, 100, 200, 200)));
    AddText(card, Term{about}, At(0, -50, 700, 76), Prose(32));
    AddVideoButton(addOffer(kOfferX, BuyIteam::kItemsForVideo), Term{"shop.free"}, At(0, 0, 340, 110))
        .template Calls<BuyForVideo>(shop);
    // The price starts as "0" and is returned as a label for BuyIteam to fill.
    return LabelOf(AddButton(addOffer(-kOfferX, BuyIteam::kItemsForCoins), "0", At(0, 0, 340, 110),
                             Tone::Gold, "icon/coin")
                       .template Calls<BuyForCoins>(shop));
}

void AddItems(Object& section, BuyIteam& shop) {
    shop.coinBuyShieldText = AddItem<&BuyIteam::BuyShield, &BuyIteam::BuyShieldAds>(
        AddHalfCard(section, 0, "shop.shield", Tone::Blue), shop, "icon/shield", "shop.about_shield");
    shop.coinBuySpeedText = AddItem<&BuyIteam::BuySpeed, &BuyIteam::BuySpeedAds>(
        AddHalfCard(section, 1, "shop.speed", Tone::Green), shop, "icon/speed", "shop.about_speed");
}

void AddTabs(Object& panel, ScrollView& shelf) {
    struct Tab {
        const char* term;
        const char* icon;
    };
    // The order is that of the sections in AddShopPage, since a tab passes its index on as the
    // section to go to.
    constexpr std::array<Tab, kSections> kTabs{
        {{"shop.featured", "icon/gift"}, {"shop.coins", "icon/coin"}, {"shop.items", "icon/shield"}}};

    TabMainMenu& tabs = panel.Add<TabMainMenu>();
    tabs.scrollSnap = shelf;
    for (int index = 0; const Tab& tab : kTabs) {
        Object& box = AddBox(panel, "Tab", Top(Spread(index, kSections, 440), -116, 410, 104));
        // Builds a whole tab face in one colour. Each tab gets two, in the same place and with the
        // same icon and text.
        const auto addLook = [&box, &tab](Tone tone) -> Object& {
            Image& look = AddPicture(box, Toned("ui/button", tone), Fill());
            AddPicture(look, tab.icon, Left(62, 6, 66, 66));
            AddText(look, Term{tab.term}, Inset(104, 6, 26, 18), Outlined(42));
            return look.Owner();
        };
        // The blue face lies below and stays. The gold one above it goes to tabLights, so hiding
        // it makes the tab look unselected.
        addLook(Tone::Blue);
        tabs.tabLights.emplace_back(addLook(Tone::Gold));
        // The index is passed before it is raised, so it matches the place of this tab's light in
        // tabLights.
        MakeButton(box).Calls<&TabMainMenu::GoToShop>(tabs, index++);
    }
}

}  // namespace

void AddShopPage(Menu& menu) {
    const Menu::Screen screen = menu.AddScreen("ShopPage", Term{"shop.title"});
    menu.ShowCountersOn("ShopPage");
    BuyIteam& shop = screen.page.Add<BuyIteam>();

    Object& panel = AddPicture(screen.body, "ui/panel", At(0, 10, kSectionWidth + 110, 880)).Owner();
    // The view is one section wide and its content three, 3 * 1660 = 4980, so each step of one
    // width brings up a whole section.
    ScrollView& shelf = AddScroll(panel, At(0, -56, kSectionWidth, kCardHeight + 20), Axis::Horizontal,
                                  kSections * kSectionWidth);
    // Comes after the shelf because TabMainMenu keeps a handle to it.
    AddTabs(panel, shelf);

    const auto addSection = [&shelf](int index) -> Object& {
        return AddBox(*shelf.content, "Section", At(Spread(index, kSections, kSectionWidth), 0));
    };
    Object& featured = addSection(0);
    AddShowcase(menu, featured);
    AddFreeCoins(featured, shop);

    UIMenuController& controller = menu.controller;
    controller.shopContent = shelf;
    // These handles are read back a few lines below, so they must be set before the sections are
    // filled.
    controller.shopCoins = addSection(1);
    controller.shopItems = addSection(2);
    AddCoinPacks(*controller.shopCoins);
    AddItems(*controller.shopItems, shop);
}

}  // namespace frostrow
