/*
 * Builds the maze popup with one card per difficulty, and connects the home page's maze button to
 * it. A difficulty's index in kMazeDifficulties picks its look in kModes, its place in the row and
 * its stars, and goes to MiniGameController when play is pressed. The home page must exist
 * already, since it sets menu.mazeButton.
 */
#include "core/ui/formats.h"
#include "play/maze/maze_pieces.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

struct Mode {
    const char* term;
    Tone tone;
};

// Same order as kMazeDifficulties. A new difficulty needs a mode here too: a missing one still
// compiles, but leaves a null term.
constexpr std::array<Mode, kMazeDifficulties.size()> kModes{
    {{"maze.easy", Tone::Green}, {"maze.normal", Tone::Gold}, {"maze.hard", Tone::Red}}};
constexpr int kModeCount = static_cast<int>(kModes.size());

void AddFact(Node card, const std::string& icon, const std::string& text, float y) {
    AddPicture(card, icon, At(-90, y, 64, 64));
    AddText(card, text, At(55, y, 190, 56), Ink(40, Align::Left));
}

void AddModeCard(Object& panel, MiniGameController& controller, int type) {
    const MazeDifficulty& difficulty = kMazeDifficulties[type];
    const Mode& mode = kModes[type];
    Image& card = AddPicture(panel, "ui/card", At(Spread(type, kModeCount, 410), -70, 380, 560));
    AddText(AddPicture(card, Toned("ui/card", mode.tone), Top(0, -92, 348, 152)), Term{mode.term},
            Inset(20, 14, 20, 70), Outlined(50));
    // The type counts from 0, so the first card shows 1 full star of 3 and the last shows all 3.
    for (int star = 0; star < kModeCount; ++star) {
        AddPicture(card, star <= type ? "icon/star" : "icon/star_empty",
                   Top(Spread(star, kModeCount, 62), -122, 58, 58));
    }
    AddFact(card, "icon/maze", fmt::format("{} × {}", difficulty.columns, difficulty.rows), 56);
    AddFact(card, "icon/clock", FormatClock(difficulty.seconds), -18);
    AddFact(card, "icon/coin", fmt::format("+{}", difficulty.coins), -92);
    Clicks(AddButton(card, Term{"maze.play"}, Bottom(0, 78, 320, 110), Tone::Green, "icon/play"))
        .Calls<&MiniGameController::SelectMode>(controller, type);
}

}  // namespace

void AddMazePage(Menu& menu) {
    // Static, so that the lambda below can use it without a capture.
    static constexpr const char* kPage = "MiniGame";
    const auto [page, panel] = menu.pages.AddPopup(kPage, Term{"maze.title"}, {1360, 830});
    AddText(panel, Term{"maze.goal"}, Top(0, -146, 1100, 60), Prose(40));
    auto& controller = page.Add<MiniGameController>();
    for (int type = 0; type < kModeCount; ++type) AddModeCard(panel, controller, type);

    Clicks(*menu.mazeButton).OnClick(fmt::format("UIManager.ShowPage:{}", kPage), page, [] {
        UIManager::Instance().ShowPage(kPage);
    });
}

}  // namespace frostrow
