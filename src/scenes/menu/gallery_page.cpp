/*
 * Builds the gallery: a grid of entries, each with a revealed and a locked face, and one shared
 * card that shows the details of an entry. Both are made from the same list of portraits, whose
 * index links the picture, the entry's number and its encounter. A click goes from the entry's
 * EnemyInfo to the card that it holds.
 */
#include "meta/achievements/enemy_info.h"
#include "meta/home/show_gallery_item.h"
#include "meta/home/ui_efect.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

// By encounter.
constexpr std::array kPortraits{"enemy/walker",        "enemy/shifter",          "enemy/roller",
                                "enemy/burrower",      "enemy/chaser",           "enemy/jumper",
                                "enemy/block_breaker", "enemy/ring_breaker",     "enemy/row_breaker",
                                "enemy/fire",          "pickup/fire_spot_figure"};
constexpr int kEntries = kPortraits.size();
// Checks the count alone. The order of the portraits must be kept in step with the encounters by
// hand.
static_assert(kEntries == Encounter::kLast - Encounter::kFirst + 1);
constexpr int kInFirstRow = 6;

Object& AddShadowOf(Node parent, const char* portrait, Place place) {
    Image& shadow = AddPicture(parent, portrait, place);
    // Black tinting leaves only the outline of the portrait, and the alpha makes it a faint
    // shadow.
    shadow.color = Color{0, 0, 0}.WithAlpha(0.35f);
    return shadow.Owner();
}

PanelInfoEnemy& AddEnemyCard(Object& page) {
    constexpr Place kPortrait = At(0, 10, 320, 320);
    constexpr Place kFrame = At(-320, -26, 420, 440);

    Object& layer = AddBox(page, "EnemyCard");
    layer.SetActive(false);
    PanelInfoEnemy& card = layer.Add<PanelInfoEnemy>();
    AddShade(layer);
    Object& panel = AddPanel(layer, "", {1220, 640});
    panel.Add<UIEfect>();
    card.title = LabelOf(panel);
    card.description = AddText(panel, "", At(226, -26, 600, 420), Prose(42, Align::Left));
    AnswersEscape(AddCloseButton(panel)).Calls<&PanelInfoEnemy::ExitClick>(card);

    card.iconUnlock = AddCard(panel, kFrame, Tone::Gold);
    AddRays(*card.iconUnlock, At(0, 10, 410, 410));
    card.iconLock = AddCard(panel, kFrame, Tone::Grey);
    // All portraits lie stacked in one place. The two lists grow in step, so the same index finds
    // a figure and its shadow.
    for (const char* portrait : kPortraits) {
        card.listEnemy.emplace_back(AddPicture(*card.iconUnlock, portrait, kPortrait).Owner());
        Bob(*card.listEnemy.back(), 10);
        card.listEnemyLock.emplace_back(AddShadowOf(*card.iconLock, portrait, kPortrait));
    }
    AddText(*card.iconLock, Term{"gallery.not_met"}, Bottom(0, 48, 360, 44), Ink(32));
    return card;
}

void AddGalleryEntry(Object& panel, PanelInfoEnemy& card, int index) {
    constexpr float kPitch = 272;
    constexpr Place kPortrait = At(0, 34, 204, 204);
    constexpr Place kName = Bottom(0, 56, 224, 64);

    const bool firstRow = index < kInFirstRow;
    // Each row is centred by its own count, 6 above and 5 below. Index 6 is thus the first of five
    // in the second row.
    const float x = firstRow ? Spread(index, kInFirstRow, kPitch)
                             : Spread(index - kInFirstRow, kEntries - kInFirstRow, kPitch);
    Object& box = AddBox(panel, "Entry", At(x, firstRow ? 134 : -206, 254, 322));
    EnemyInfo& info = box.Add<EnemyInfo>();
    // Two numberings meet here: this id starts at 1 and also picks the name's term, while the id
    // of the ShowGalleryItem below is the encounter itself. Index 0 gives 1, "gallery.name_1" and
    // Encounter::kFirst.
    info.id = index + 1;
    info.name = fmt::format("gallery.name_{}", info.id);
    info.panelInfo = card;
    Numbered(MakeButton(box).Calls<&EnemyInfo::EnemyItemClick>(info), info.id);

    ShowGalleryItem& item = box.Add<ShowGalleryItem>();
    item.id = Encounter::kFirst + index;
    item.itemActive = AddCard(box, Fill());
    AddPicture(*item.itemActive, kPortraits.at(index), kPortrait);
    AddText(*item.itemActive, Term{info.name}, kName, Ink(32));
    item.itemNone = AddCard(box, Fill(), Tone::Grey);
    AddShadowOf(*item.itemNone, kPortraits.at(index), kPortrait);
    AddPicture(*item.itemNone, "icon/lock", kName);
    // The first is on show from the start, so that a new player sees what the gallery is for.
    (index == 0 ? item.itemNone : item.itemActive)->SetActive(false);
}

}  // namespace

// The span points to a constant that lives as long as the program, so callers may keep it. Index 0
// belongs to Encounter::kFirst.
std::span<const char* const> GalleryFigures() { return kPortraits; }

void AddGalleryPage(Menu& menu) {
    const Menu::Screen screen = menu.AddScreen("GalleryPage", Term{"gallery.title"});
    Object& panel = AddPicture(screen.body, "ui/panel", At(0, 10, 1770, 880)).Owner();
    AddText(panel, Term{"gallery.hint"}, Top(0, -96, 1500, 56), Prose());
    // The card must be made before the entries, since each of them is given it.
    PanelInfoEnemy& card = AddEnemyCard(screen.page);
    for (int index = 0; index < kEntries; ++index) AddGalleryEntry(panel, card, index);
}

}  // namespace frostrow
