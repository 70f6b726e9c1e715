/*
 * Builds the skin page and the skin carousel on the menu's stage. The page has a large preview
 * with its buttons on the left and a grid of cells on the right, all reporting to one
 * SelectSkinUI. The carousel has arrows, a preview and its own buttons, all reporting to
 * HomeShowSkin. Both use AddPreview for the figure that can be pressed. AddSkinCarousel has to run
 * first, because AddSkinPage gives the carousel its link to the page.
 */
#include "core/data/game_config.h"
#include "meta/skins/home_show_skin.h"
#include "meta/skins/select_skin_ui.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
// How far the hero's feet lie below its origin, in its own pixels.
constexpr float kFeet = 50;

// Returns the button that covers the figure.
Button& AddPreview(Node parent, Vec2 feet, float scale, Ref<SkinPreview>& preview) {
    // The box is 140 * scale high with its middle 70 * scale above the feet, so its lower edge
    // lies at feet.y. With feet.y -20 and scale 2.9, the middle is at 183, the height is 406, and
    // the edge is at 183 - 203 = -20.
    Object& box = AddBox(parent, "Preview", At(feet.x, feet.y + 70 * scale, 124 * scale, 140 * scale));
    preview = box.Add<SkinPreview>();
    // Inside the box the origin of the figure lies at -20 * scale. The feet are kFeet * scale
    // lower, at -70 * scale, which is the lower edge of the box.
    preview->skelectionAnimation = AddSkinFigure(box, 0, {0, (kFeet - 70) * scale}, scale);
    return box.Add<Button>();
}

void AddCell(Object& grid, SelectSkinUI& page, int id) {
    // Cells fill row by row: id 6 goes to column 6 % 4 = 2 and row 6 / 4 = 1. The row is negated
    // so that later rows lie lower.
    Object& box = AddBox(
        grid, "Skin", At(Spread(id % kColumns, kColumns, 246), -Spread(id / kColumns, kRows, 252), 230, 238));
    SkinIteam& cell = box.Add<SkinIteam>();
    cell.id = id;
    cell.name = fmt::format("skins.name_{}", id);

    const bool exists = id < GameConfig::NumberSkin;
    AddCard(box, Fill(), exists ? Tone::Blue : Tone::Grey);
    // Added after the card and before the figure, so the light covers the one and stays behind the
    // other.
    cell.selectLight = AddCard(box, Fill(-6), Tone::Gold);
    cell.selectLight->SetActive(false);
    cell.comingSoon = AddBox(box, "ComingSoon");
    AddPicture(*cell.comingSoon, "prize/mystery_skin", At(0, 22, 160, 160));
    AddText(*cell.comingSoon, Term{"skins.coming_soon"}, At(0, -80, 200, 36), Ink(26));
    cell.Skeleton = AddBox(box, "Figure");
    cell.lockSkin = AddPicture(box, "icon/lock", At(78, 80, 58, 58)).Owner();
    cell.selectSkin = AddTick(box, {78, 80}, 60);
    // A cell without a skin gets no figure, no button and no place in listItemSkin. Ids come in
    // rising order from 0, so the cells left out are the last ones, and the index in the list
    // stays equal to the skin id.
    if (!exists) return;

    AddSkinFigure(*cell.Skeleton, id, {0, -6}, 0.95f);
    AddText(*cell.Skeleton, Term{cell.name}, At(0, -84, 200, 36), Ink(28));
    MakeButton(box).Calls<&SelectSkinUI::ItemSkinClick>(page, id);
    page.listItemSkin.emplace_back(cell);
}

void AddStage(Object& stage, SelectSkinUI& page) {
    constexpr Place kMain = At(0, -235, 460, 116);
    constexpr Place kVideo = At(0, -360, 460, 104);

    AddRays(stage, At(0, 150, 600, 600));
    AddPreview(stage, {0, -20}, 2.9f, page.preview).Calls<&SelectSkinUI::Click>(page);
    page.nameText = AddRibbon(stage, "", At(0, -104, 520, 120), Tone::Gold);
    page.checkSelect = AddTick(stage, {190, 10}, 84);

    // Select and buy share one place, and so do the coin video and the try video below them.
    // SelectSkinUI gets a handle to each of the four, so that it can show the one that fits.
    page.btnSelectSkin = AddButton(stage, Term{"skins.select"}, kMain).Calls<&SelectSkinUI::SelectSkin>(page);
    page.selectText = LabelOf(*page.btnSelectSkin);
    page.btnBuySkin =
        AddButton(stage, "0", kMain, Tone::Gold, "icon/coin").Calls<&SelectSkinUI::BuySkinWithDiamond>(page);
    page.costText = LabelOf(*page.btnBuySkin);
    page.btnGetDiamond =
        AddCoinVideoButton(stage, kVideo).Calls<&SelectSkinUI::GetDiamondWithAd>(page).Owner();
    page.diamondGetText = LabelOf(*page.btnGetDiamond);
    page.btnTry =
        AddVideoButton(stage, Term{"skins.try"}, kVideo).Calls<&SelectSkinUI::TrySkinAds>(page).Owner();
}

}  // namespace

void AddSkinPage(Menu& menu) {
    const Menu::Screen screen = menu.AddScreen("SkinPage", Term{"skins.title"});
    // The carousel knows the page by this name.
    Page alias = menu.pages.manager.pages.back();
    // A second entry for the page just added, which must still be the last in the list. It is a
    // copy, so a later change to one entry does not reach the other.
    alias.name = "Shop";
    menu.pages.manager.pages.push_back(alias);
    menu.ShowCountersOn("SkinPage");
    // Counters are looked up by page name, so the alias has to be listed too.
    menu.ShowCountersOn("Shop");

    SelectSkinUI& page = screen.page.Add<SelectSkinUI>();
    // Without a carousel on the stage this is skipped, and no link is made.
    if (HomeShowSkin* carousel = menu.stage->Get<HomeShowSkin>()) carousel->skinPage = page;
    AddStage(AddBox(screen.body, "Stage", At(-580, 10)), page);
    Object& grid = AddPicture(screen.body, "ui/panel", At(330, 10, 1110, 880)).Owner();
    for (int id = 0; id < kColumns * kRows; ++id) AddCell(grid, page, id);
}

void AddSkinCarousel(Menu& menu) {
    constexpr float kArrowX = 270;
    constexpr Place kButton = At(0, -44, 300, 76);

    Object& stage = *menu.stage;
    HomeShowSkin& carousel = stage.Add<HomeShowSkin>();
    AddPreview(stage, {}, 2.1f, carousel.preview).Calls<&HomeShowSkin::Click>(carousel);
    // Works only after AddPreview, which fills carousel.preview.
    carousel.preview->restAnimation = "idle_xuong";

    AddIconButton(stage, "icon/back", At(-kArrowX, 120, 92, 92)).Calls<&HomeShowSkin::PreSkin>(carousel);
    AddIconButton(stage, "icon/next", At(kArrowX, 120, 92, 92)).Calls<&HomeShowSkin::NextSkin>(carousel);
    carousel.selectBtn =
        AddButton(stage, Term{"skins.select"}, kButton).Calls<&HomeShowSkin::SelectSkin>(carousel).Owner();

    // Stands at the height of the select button, as its counterpart for a locked skin. Try and buy
    // are both children of this box, so switching tryAdsBtn switches the pair.
    Object& locked = AddBox(stage, "Locked", At(0, kButton.position.y));
    AddVideoButton(locked, Term{"skins.try"}, At(-125, 0, 240, 76))
        .Calls<&HomeShowSkin::TrySkinAds>(carousel);
    AddButton(locked, Term{"skins.buy"}, At(125, 0, 240, 76), Tone::Gold, "icon/coin")
        .Calls<&HomeShowSkin::BuySkin>(carousel);
    carousel.tryAdsBtn = locked;
}

}  // namespace frostrow
