/*
 * Builds the widgets for promoting other games: a full-screen card, a small icon slot and a column
 * of cards. Each builder adds a component first, then creates pictures and buttons, stores
 * references to them in that component and binds clicks to its methods. The full-screen card is
 * not built here at once: the manager receives two templates, one for each screen shape.
 */
#include "scenes/promotion.h"

#include "engine/ports/settings.h"
#include "scenes/kit/pages.h"
#include "scenes/lasting/overlays.h"
#include "services/promo/moregame_manager.h"
#include "services/promo/moregame_views.h"

namespace frostrow {

using namespace Kit;

namespace {

// Returns a builder and creates nothing itself. The size is captured by value because the builder
// runs after this call has returned.
Template FullCard(Vec2 size) {
    return [size](Object& canvas) {
        MakeLastingCanvas(canvas, "Promotion", Order::kDialog - 1);
        auto& card = canvas.Add<MoreGameFullManager>();
        AddShade(canvas);
        Object& panel = AddPanel(canvas, Term{"promotion.title"}, size, Tone::Gold);
        PopIn(panel);
        card.Img = AddPicture(panel, "", Inset(60, 110, 60, 200));
        Clicks(AddButton(panel, Term{"promotion.get"}, Bottom(0, 120, 520, 120), Tone::Green, "icon/link"))
            .Calls<&MoreGameFullManager::ButtonDownloadClick>(card);
        card.closeBtn = Clicks(AnswersEscape(AddCloseButton(panel)))
                            .Calls<&MoreGameFullManager::ButtonCloseClick>(card)
                            .Owner();
    };
}

}  // namespace

void FurnishPromotions(Object& object) {
    object.name = "Promotions";
    object.Add<KeepAcrossScenes>();
    auto& manager = object.Add<MoregameManager>();
    manager.MoregameFullCard_Landscape = FullCard({1320, 940});
    manager.MoregameFullCard_Portrait = FullCard({1300, 2200});
}

void AddPromotionSlot(Object& box, bool feature) {
    auto& slot = box.Add<MoregameItemUi>();
    slot.IsFeature = feature;
    slot.IconView = AddPicture(box, "", Fill(10));
    // The pill is a child of the icon, not of the box, so it moves and hides with the icon.
    AddText(AddPicture(*slot.IconView, "ui/pill", Bottom(0, -4, 110, 40)), Term{"promotion.mark"}, Fill(6),
            Outlined(24));
    Clicks(MakeButton(*slot.IconView)).Calls<&MoregameItemUi::OnClick>(slot);
}

void AddMoreGamesColumn(Node parent, Place place) {
    auto& column = AddBox(parent, "MoreGames", place).Add<MoreGameButton>();
    column.listAddress = Use<Settings>().Text("promotion.list_address");
    const int count = static_cast<int>(column.slots.size());
    // The column's height is shared equally. With three slots and a height of 900 the pitch is
    // 300, and cards 290 high leave gaps of 10.
    const float pitch = place.size.y / static_cast<float>(count);
    for (int i = 0; MoreGameButton::Slot & slot : column.slots) {
        Image& card =
            AddPicture(column, "ui/card", At(0, -Spread(i++, count, pitch), place.size.x, pitch - 10));
        slot = {Clicks(MakeButton(card)), AddPicture(card, "", Inset(22, 18, 22, 58)),
                AddText(card, "", Bottom(0, 38, place.size.x - 24, 32), Ink(24))};
        // Cards start inactive, so a slot that is given no game shows nothing.
        card.Owner().SetActive(false);
    }
}

}  // namespace frostrow
