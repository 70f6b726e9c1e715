#include "platform/draw/text_layout.h"

#include <gmock/gmock.h>

namespace frostrow {
namespace {

// Every letter is half a font size wide.
TextLayout Lay(const TextDraw& text) {
    return TextLayout::Of(text,
                          [](const std::string& piece) { return static_cast<float>(piece.size()) / 2; });
}

std::string RunsOf(const TextLayout& layout) {
    std::string joined;
    for (const TextLayout::Run& run : layout.runs) joined += run.text + "|";
    return joined;
}

TEST(TextLayoutTest, WrapsAtSpacesAndShrinksUntilItFits) {
    const struct {
        TextDraw text;
        const char* runs;
        float fontSize;
    } cases[] = {
        {{"ice and fruit", {200, 100}, 20}, "ice and fruit|", 20},
        {{"ice and fruit", {65, 100}, 20}, "ice and fruit|", 10},
        {{"ice", {200, 15}, 20}, "ice|", 15},
        {{"ice and fruit", {70, 100}, 20, Align::Left, true}, "ice and|fruit|", 20},
        {{"ice\n\nand fruit", {200, 100}, 20, Align::Left, true}, "ice|and fruit|", 20},
        {{"watermelon ice", {50, 100}, 20, Align::Left, true}, "watermelon|ice|", 10},
    };
    for (const auto& [text, runs, fontSize] : cases) {
        const TextLayout layout = Lay(text);
        EXPECT_EQ(RunsOf(layout), runs);
        EXPECT_NEAR(layout.fontSize, fontSize, 0.01) << runs;
    }
}

TEST(TextLayoutTest, ReadsColourSpansOnlyInRichText) {
    TextDraw text{"get <color=#ff0000>50</color> <color=red>!", {900, 100}, 20};
    EXPECT_EQ(Lay(text).runs.size(), 1u);

    text.rich = true;
    const TextLayout layout = Lay(text);
    ASSERT_EQ(RunsOf(layout), "get |50| <color=red>!|");
    EXPECT_EQ(layout.runs[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(layout.runs[2].color, std::nullopt);
    EXPECT_FLOAT_EQ(layout.runs[1].start.x - layout.runs[0].start.x, 40);
}

}  // namespace
}  // namespace frostrow
