/*
 * Plays levels at several screen sizes and checks that the scenery and the cards of enemies met
 * stay clear of the HUD, and that the cards keep on the screen, off the maze and legible.
 * Everything is compared as boxes in screen pixels: the HUD's come from what Screen::Arrange
 * places on the canvas, the scenery's from the items of Screen::Draw, and the cards' from their
 * objects' transforms. Each test plays a level, waits for the cards if it needs them, sets a
 * screen size, steps the game and only then measures.
 */
#include <array>
#include <optional>
#include <regex>
#include <tuple>
#include <utility>

#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "engine/ports/assets.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "meta/achievements/achievement_view.h"
#include "meta/achievements/achievements_control.h"
#include "platform/draw/typeface.h"
#include "platform/folders.h"
#include "play/rules/level_file.h"
#include "support/journey.h"

namespace frostrow {
namespace {

// 4:3, 16:10, 16:9, 2:1 and 21:9.
constexpr std::array<Vec2, 5> kScreens{
    {{1440, 1080}, {1728, 1080}, {1920, 1080}, {2160, 1080}, {2520, 1080}}};
// Larger than any plate or control: the shades and pages that fill the screen.
constexpr float kLargestHudShare = 0.25f;

// The name only serves the failure messages: the object's name for the HUD, the picture's path for
// scenery.
struct Box {
    std::string name;
    Rect pixels;
};

class LevelLooks : public Journey {
protected:
    void SetUp() override {
        // The braces copy the flags, so this relies on Set reaching the shared value through a
        // copy.
        for (const auto& flag : {GameData::IsTutorial, GameData::IsTutorialMenu, GameData::FirstPlayLevel}) {
            flag.Set(true);
        }
    }

    // Every picture and control of the HUD that is shown now, as the screen arranges them.
    static std::vector<Box> HudBoxes() {
        const float screen = Screen::Size().x * Screen::Size().y;
        std::vector<Box> boxes;
        for (const Screen::Entry& entry : Screen::Arrange()) {
            const Object& owner = entry.visual->Owner();
            // Only an Image on the canvas whose topmost ancestor is named HUD counts; a label
            // alone adds no box.
            if (!entry.placement.onCanvas || !dynamic_cast<Image*>(entry.visual) ||
                RootOf(owner).name != "HUD")
                continue;
            const Rect pixels = entry.placement.toScreen.Apply(Rect::Around({}, owner.Size()));
            // On 1440 x 1080 the limit is a quarter of 1,555,200, or 388,800 pixels: a picture of
            // 600 x 600 stays in, a shade over the whole screen is left out.
            if (pixels.Size().x * pixels.Size().y < screen * kLargestHudShare)
                boxes.push_back({owner.name, pixels});
        }
        return boxes;
    }

    static Rect PixelsOf(const Object& object) {
        // The transforms apply from right to left: from the object to the world, then from the
        // world to the screen.
        return (Screen::SpaceOf(object) * object.ToWorld()).Apply(Rect::Around({}, object.Size()));
    }

    // Every piece of scenery drawn now, in the whole box of its picture.
    std::vector<Box> SceneryBoxes() {
        std::vector<Box> boxes;
        for (const DrawItem& item : Screen::Draw().items) {
            const auto* picture = std::get_if<PictureDraw>(&item.content);
            if (!picture || picture->picture.find("/scenery_") == std::string_view::npos) continue;
            const std::string name(picture->picture);
            boxes.push_back({name, item.toScreen.Apply(Rect::Around({}, SizeOf(name)))});
        }
        return boxes;
    }

    static const Object& RootOf(const Object& object) {
        // Climbs until an object has no parent, so a root answers with itself.
        return object.Parent() ? RootOf(*object.Parent()) : object;
    }

private:
    Vec2 SizeOf(const std::string& picture) {
        // Each picture is read and searched once in a test, however many levels and screens draw
        // it.
        if (const auto known = sizes.find(picture); known != sizes.end()) return known->second;
        static const std::regex kViewBox(R"(viewBox="0 0 ([0-9.]+) ([0-9.]+)\")");
        const std::string svg = Use<Assets>().Read("art/" + picture + ".svg");
        std::smatch match;
        // This does not stop the test: a picture without a matching viewBox is noted as a failure
        // and kept with a size of zero. A viewBox of "0 0 64 32.5" gives 64 by 32.5.
        EXPECT_TRUE(std::regex_search(svg, match, kViewBox)) << picture;
        const Vec2 size = match.empty() ? Vec2{} : Vec2{std::stof(match[1]), std::stof(match[2])};
        return sizes[picture] = size;
    }

    std::map<std::string, Vec2> sizes;
};

TEST_F(LevelLooks, NoSceneryStandsBehindTheHudOfAnyLevelOnAnyScreen) {
    // Counts every piece on every level and screen. The test ends by asking for more than ten on
    // average, as the overlap checks would also pass with no scenery at all.
    int scenery = 0;
    for (int level = 1; level <= kLastLevel; ++level) {
        drive.Play(LevelSceneName(level));
        for (const Vec2 screen : kScreens) {
            Screen::SetSize(screen);
            Step(0.05);
            const std::vector<Box> hud = HudBoxes();
            // With an empty HUD nothing could overlap, and the checks below would pass without
            // comparing anything.
            ASSERT_GT(hud.size(), 10U) << "level " << level;
            for (const Box& piece : SceneryBoxes()) {
                ++scenery;
                for (const Box& above : hud) {
                    EXPECT_FALSE(piece.pixels.Overlaps(above.pixels))
                        << piece.name << " behind " << above.name << " in level " << level << " on "
                        << screen.x << " x " << screen.y;
                }
            }
        }
    }
    // The land is not left bare.
    EXPECT_GT(scenery, kLastLevel * static_cast<int>(kScreens.size()) * 10);
}

TEST_F(LevelLooks, TheCardsOfEnemiesMetInALevelOfferNoCoinsAndHideNeitherTheMazeNorTheHud) {
    // Filled once, in the first level, and compared after each return to the menu, so a change
    // left behind by either level shows.
    std::optional<std::tuple<Vec2, Vec2, Vec2>> home;
    // The wolf comes alone; the fire, the woodpecker and the hedgehog come together, and their cards stand on
    // each other.
    for (const auto& [name, met] : {std::pair{"level_11", 1}, std::pair{"level_71", 3}}) {
        drive.Play(name);
        // This reference is used again after the menu has loaded, so the grid has to outlive the
        // level's scene.
        const Object& cards = *Merita::AchievementsControl::Instance().achievementsGrid;
        // Before the first card of the first level shows, they stand where the rest of the game shows them.
        if (!home) home = std::tuple{cards.LocalPosition(), cards.Scale(), cards.size};
        LevelData level = LoadLevel(Use<Assets>(), name);
        Rect maze = level.Bounds();
        // The walls of the top row rise above it.
        maze.max.y += 0.25f;
        // Waits for the exact number, one card or three, because the loop over the cards would
        // pass if it found none.
        WaitUntil("the cards",
                  [met = met] { return std::ssize(FindAll<Merita::AchievementDataObject>()) == met; });

        for (const Vec2 screen : kScreens) {
            Screen::SetSize(screen);
            Step(0.05);
            for (const auto* card : FindAll<Merita::AchievementDataObject>()) {
                EXPECT_FALSE(card->rewardText->Owner().IsActiveInHierarchy());
                const Rect pixels = PixelsOf(card->Owner());
                const Rect shown = pixels.Intersection({{}, screen});
                // Cutting a card to the screen changes it only if some of it lies outside: one
                // from x = -5 to 200 would come back from 0 to 200 and differ.
                EXPECT_EQ(shown, pixels) << name << " off the edge of " << screen.x << " x " << screen.y;
                // The maze is in world units, so it is put through the camera again for each
                // screen size.
                EXPECT_FALSE(pixels.Overlaps(Camera::Main()->ToScreen().Apply(maze)))
                    << name << " on " << screen.x << " x " << screen.y;
                for (const Box& above : HudBoxes()) {
                    EXPECT_FALSE(pixels.Overlaps(above.pixels))
                        << name << ": " << above.name << " on " << screen.x << " x " << screen.y;
                }
            }
        }

        // Elsewhere the cards are where they were.
        Scenes::Load("Menu");
        WaitForScene("Menu");
        EXPECT_EQ(std::tuple(cards.LocalPosition(), cards.Scale(), cards.size), *home) << name;
    }
}

// Where the cards of enemies met stand, as they stood while the free spot was searched for spot by spot in
// every frame: the scale and width of the stack, and the pixels of its lowest card.
TEST_F(LevelLooks, TheCardsOfEnemiesMetStandInTheFreeSpotNearestToTheMiddleOfTheBottomEdge) {
    // The same five screens for each level, from 4:3 to 21:9; on each the stack has the scale that makes its
    // words as large as the HUD's smallest.
    const std::array<Vec2, 5> screens{{{1440, 1080}, {1728, 1080}, {1920, 1080}, {2160, 1080}, {2520, 1080}}};
    constexpr float kScale = 1.088f;
    // The width is in the stack's own units, the lowest card in pixels. On 1440 x 1080 level_11
    // has 640 x 1.088 x 0.75 = 522.24, which is 976.24 - 454; the last factor is 0.9 at 1728 and 1
    // from 1920 on.
    struct Placed {
        float width;
        Rect lowest;
    };
    // Each row holds a level, the number of its cards and one placement for each screen, in the
    // order of the screens above.
    const std::vector<std::tuple<std::string, int, std::array<Placed, 5>>> levels{
        {"level_11",
         1,
         {{{640, {{454, 970.896f}, {976.24f, 1062.288f}}},
           {280, {{7.2f, 621.075f}, {281.376f, 730.746f}}},
           {280, {{24, 558.528f}, {328.64f, 680.384f}}},
           {400, {{8, 558.528f}, {443.2f, 680.384f}}},
           {560, {{8, 558.528f}, {617.28f, 680.384f}}}}}},
        {"level_71",
         3,
         {{{280, {{6, 699.472f}, {234.48f, 790.864f}}},
           {280, {{7.2f, 612.166f}, {281.376f, 721.837f}}},
           {280, {{8, 559.296f}, {312.64f, 681.152f}}},
           {320, {{40, 559.296f}, {388.16f, 681.152f}}},
           {480, {{40, 559.296f}, {562.24f, 681.152f}}}}}},
    };
    constexpr float kPixel = 0.01f;
    for (const auto& [name, met, placements] : levels) {
        drive.Play(name);
        const Object& stack = *Merita::AchievementsControl::Instance().achievementsGrid;
        WaitUntil("the cards",
                  [met = met] { return std::ssize(FindAll<Merita::AchievementDataObject>()) == met; });
        for (std::size_t at = 0; at < screens.size(); ++at) {
            const Placed& placed = placements[at];
            Screen::SetSize(screens[at]);
            Step(0.05);
            const std::string where = name + " on " + std::to_string(screens[at].x);
            EXPECT_NEAR(stack.Scale().x, kScale, 1e-4f) << where;
            // Compared exactly, as the expected widths are whole numbers that a float holds
            // without rounding.
            EXPECT_EQ(stack.size.x, placed.width) << where;
            // The first child is the lowest card. front() needs a child to be there, so the wait
            // has to come before this.
            const Rect lowest = PixelsOf(*stack.ChildList().front());
            // Checking both corners covers the card's size as well as its place.
            for (const auto& [shown, expected] :
                 {std::pair{lowest.min, placed.lowest.min}, {lowest.max, placed.lowest.max}}) {
                EXPECT_NEAR(shown.x, expected.x, kPixel) << where;
                EXPECT_NEAR(shown.y, expected.y, kPixel) << where;
            }
        }
    }
}

TEST_F(LevelLooks, TheWordsOfTheCardsOfEnemiesMetAreOfOneSizeAndNoSmallerThanTheHudsSmallest) {
    const Typeface typeface(ShippedFiles::Locate().font);
    // In pixels, as the words are laid out to fit their boxes: those of the HUD and those of the cards.
    const auto sizes = [&typeface] {
        // The HUD's sizes come first, the cards' second; labels under other roots are passed over.
        std::pair<std::vector<float>, std::vector<float>> found;
        for (const Screen::Entry& entry : Screen::Arrange()) {
            const auto* label = dynamic_cast<const Label*>(entry.visual);
            if (!label || !entry.placement.onCanvas || label->Text().empty()) continue;
            const TextStyle& style = label->style;
            // The font size after fitting is multiplied by the length of the transformed x axis,
            // the pixels that one unit takes: 20 units at 1.088 make 21.76 pixels.
            const float pixels = typeface
                                     .Lay({label->Text(), label->Owner().Size(), style.size, style.align,
                                           style.wrap, style.rich})
                                     .fontSize *
                                 entry.placement.toScreen.xAxis.Length();
            const std::string& root = RootOf(label->Owner()).name;
            if (root == "HUD") found.first.push_back(pixels);
            if (root == "Achievements") found.second.push_back(pixels);
        }
        return found;
    };
    for (const auto& [name, met] : {std::pair{"level_11", 1}, std::pair{"level_71", 3}}) {
        drive.Play(name);
        WaitUntil("the cards",
                  [met = met] { return std::ssize(FindAll<Merita::AchievementDataObject>()) == met; });
        // Words differ in length between languages and are fitted to their boxes, so each language
        // is measured on each screen.
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            for (const Vec2 screen :
                 {Vec2{1024, 768}, Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
                Screen::SetSize(screen);
                Step(0.05);
                const auto [hud, cards] = sizes();
                const std::string where =
                    std::string(name) + " in " + language + " on " + std::to_string(screen.x);
                // Has to stop the test here, since std::ranges::min below must not be given an
                // empty list.
                ASSERT_FALSE(hud.empty()) << where;
                // A title and a bar's count on each.
                ASSERT_EQ(std::ssize(cards), 2 * met) << where;
                // The smallest word of the cards is held against the smallest of the HUD in the
                // same language and on the same screen, with a hundredth of a pixel for rounding.
                EXPECT_GE(std::ranges::min(cards), std::ranges::min(hud) - 0.01f) << where;
                // If the smallest and the largest agree, so do all sizes between them.
                EXPECT_NEAR(std::ranges::min(cards), std::ranges::max(cards), 0.01f) << where;
            }
        }
    }
}

}  // namespace
}  // namespace frostrow
