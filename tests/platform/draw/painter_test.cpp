#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/draw/offscreen.h"
#include "platform/folders.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PainterTest : public testing::Test {
protected:
    PainterTest() {
        // The blue variant replaces only main, so "halves@blue" is blue on the left and keeps the
        // green of other on the right.
        assets.Override("art/palette.toml", R"(
            colors = { main = "#ff0000", other = "#00ff00" }
            variants.blue = { main = "#0000ff" })");
        AddPicture("halves", R"svg(viewBox="0 0 20 10">
            <path d="M0 0h10v10H0z" fill="var(--main)"/><path d="M10 0h10v10H10z" fill="var(--other)"/>)svg");
        AddPicture("frame", R"(viewBox="0 0 40 40" data-slice="12">
            <path d="M0 0h40v40H0z" fill="#f00"/><path d="M10 10h20v20H10z" fill="#0f0"/>)");
        AddPicture("sheet", R"(viewBox="0 0 8 8"><path d="M0 2h8v6H0z" fill="#00f"/>)");
        AddPicture("glass", R"(viewBox="0 0 8 8"><path d="M0 0h8v8H0z" fill="#fff" opacity=".5"/>)");
        // Built in the constructor's body so that the palette is already in place. Pictures can
        // still be added later, as some tests do, if they have not been drawn yet.
        pictures.emplace(assets, [this](const std::string& line) { complaints.push_back(line); });
        screen.emplace(PixelSize{80, 80}, *pictures, ShippedFiles::Locate().font);
    }

    void AddPicture(std::string_view name, std::string_view svg) {
        assets.Override(fmt::format("art/{}.svg", name), fmt::format("<svg {}</svg>", svg));
    }

    // Puts the item's origin in the middle of the 80 by 80 screen and flips y, so that items have
    // y pointing up and positive angles turn anticlockwise: at 90 degrees the red left half of
    // "halves" ends up at the bottom. The scale applies before the turn.
    static DrawItem Centred(PictureDraw picture, float degrees = 0, Vec2 scale = {1, 1}) {
        return {.toScreen = Affine::From({40, 40}, 0, {1, -1}) * Affine::From({}, degrees, scale),
                .content = picture};
    }

    // The screen as four rows of four letters: red, green, blue, yellow or a dot for black.
    std::string Sample(DrawItem item) {
        screen->Paint({Color::Hex(0), {std::move(item)}});
        std::string letters;
        // The sample points keep clear of the lines at 10, 20, 40, 60 and 70 where the test
        // pictures change colour, so smoothed edges do not matter.
        for (const int y : {5, 25, 55, 75}) {
            if (!letters.empty()) letters += ' ';
            for (const int x : {5, 25, 55, 75}) {
                const std::uint32_t pixel = screen->PixelAt(x, y);
                // Takes the top bit of red, green and blue as the bits 4, 2 and 1 of an index into
                // the letters. For 0xff0000 the index is 4, the letter r; a channel counts as lit
                // from 0x80 up.
                letters += ".bgcrmyw"[(pixel >> 21 & 4) | (pixel >> 14 & 2) | (pixel >> 7 & 1)];
            }
        }
        return letters;
    }

    Assets assets{""};
    std::vector<std::string> complaints;
    std::optional<PictureLibrary> pictures;
    std::optional<Offscreen> screen;
};

TEST_F(PainterTest, FitsFillsAndTurnsPictures) {
    const Vec2 all{80, 80};
    // "halves" is 20 by 10, so fitted into 80 by 80 it covers rows 20 to 60, and the outer samples
    // stay black. Cover fills 40 by 80 by cropping the sides, which leaves columns 20 to 60. A
    // fill of 0.75 keeps the first 60 columns, or the last 60 when it runs leftward; clockwise it
    // starts at the top, so the upper left quarter is missing. An empty name draws a plain white
    // box, and a scale of zero draws nothing and causes no complaint.
    const std::pair<DrawItem, const char*> cases[] = {
        {Centred({"halves", all}), ".... rrgg rrgg ...."},
        {Centred({"halves@blue", all, Fit::Stretch}), "bbgg bbgg bbgg bbgg"},
        {Centred({"halves", {40, 80}, Fit::Cover}), ".rg. .rg. .rg. .rg."},
        {Centred({"halves", {}, Fit::Natural}, 0, {2, 4}), ".... .rg. .rg. ...."},
        {Centred({"frame", all}), "rrrr rggr rggr rrrr"},
        {Centred({"halves", all, Fit::Stretch, 0.75f}), "rrg. rrg. rrg. rrg."},
        {Centred({"halves", all, Fit::Stretch, 0.75f, FillMode::Leftward}), ".rgg .rgg .rgg .rgg"},
        {Centred({"halves", all, Fit::Stretch, 0.25f, FillMode::Upward}), ".... .... .... rrgg"},
        {Centred({"halves", all, Fit::Stretch, 0.75f, FillMode::Clockwise}), "..gg ..gg rrgg rrgg"},
        {Centred({"halves", all, Fit::Stretch, 0.75f}, 0, {-1, 1}), ".grr .grr .grr .grr"},
        {Centred({"halves", all}, 90), ".gg. .gg. .rr. .rr."},
        {Centred({"halves", all}, 90, {-1, 1}), ".rr. .rr. .gg. .gg."},
        {Centred({"halves", all}, 180), ".... ggrr ggrr ...."},
        {Centred({"", {80, 40}}, 90), ".ww. .ww. .ww. .ww."},
        {Centred({"halves", all}, 0, {0, 0}), ".... .... .... ...."},
    };
    for (const auto& [item, expected] : cases) EXPECT_EQ(Sample(item), expected);
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(PainterTest, TintsAndClips) {
    DrawItem item = Centred({"halves", {80, 80}, Fit::Stretch});
    // The tint multiplies: green stays green and the red half turns black, so within the clip only
    // the sample at column 55 lights up.
    item.tint = Color::Hex(0x00ff00);
    item.clip = Rect{{0, 0}, {60, 40}};
    EXPECT_EQ(Sample(item), "..g. ..g. .... ....");

    // With y pointing up, the triangle's corners are (0, 0), (80, 0) and (0, 40) on the screen. At
    // row 25 it reaches to 80 * (1 - 25 / 40) = 30, so the samples at 5 and 25 are lit. The tint
    // and the clip still apply.
    item.content = MeshDraw{{{{-40, 40}}, {{40, 40}}, {{-40, 0}}}};
    EXPECT_EQ(Sample(item), "ggg. gg.. .... ....");
    // The maximum lies below the minimum, as when two clips do not meet; such a rectangle must
    // hide everything.
    item.clip = Rect{{50, 50}, {10, 10}};
    EXPECT_EQ(Sample(item), ".... .... .... ....");
}

TEST_F(PainterTest, VeilsBlendOverTheirBoxAndNoFurther) {
    Offscreen wide({700, 300}, *pictures, ShippedFiles::Locate().font);
    const auto veil = [](Rect box, Color color) {
        return DrawItem{.toScreen = Affine::From(box.Centre(), 0, {1, -1}),
                        .tint = color,
                        .content = PictureDraw{"", box.Size()}};
    };
    DrawItem clipped = veil({{0, 0}, {700, 300}}, Color::Hex(0x0000ff, 0.25f));
    clipped.clip = Rect{{600, 0}, {700, 300}};
    wide.Paint({Color::Hex(0xff0000),
                {veil({{10, 20}, {610.4f, 290}}, Color::Hex(0x00ff00, 0.5f)), std::move(clipped)}});

    // Allows each colour channel a difference of 2 for rounding and ignores the top byte.
    const auto near = [](std::uint32_t pixel, std::uint32_t expected) {
        for (const int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>(pixel >> shift & 0xff) -
                         static_cast<int>(expected >> shift & 0xff)) > 2)
                return false;
        }
        return true;
    };
    // Half green over red gives 0x7f8000, and a quarter of blue over that gives 0x5f603f. The
    // green box ends at 610.4, which rounds to 610, so column 610 shows blue over plain red,
    // 0xbf003f. Its bottom edge at 290 leaves row 289 inside and row 290 outside; the blue starts
    // at its clip, in column 600.
    const std::pair<SDL_Point, std::uint32_t> cases[] = {
        {{5, 150}, 0xff0000},   {{10, 20}, 0x7f8000},   {{300, 289}, 0x7f8000}, {{300, 290}, 0xff0000},
        {{599, 150}, 0x7f8000}, {{600, 150}, 0x5f603f}, {{610, 150}, 0xbf003f}, {{699, 5}, 0xbf003f},
    };
    for (const auto& [at, expected] : cases) {
        EXPECT_PRED2(near, wide.PixelAt(at.x, at.y), expected) << at.x << ", " << at.y;
    }
}

TEST_F(PainterTest, TilesNeitherPartNorOverlapAtAnySize) {
    for (const float cell : {9.0f, 9.3f, 10.5f, 13.77f}) {
        DrawList list{Color::Hex(0)};
        // Eleven tiles each way reach past the edge even with the smallest cell: the last column
        // ends at 10 * 9 = 90 pixels.
        for (float y = -0.37f; y < 10; ++y) {
            for (float x = -0.5f; x < 10; ++x) {
                list.items.push_back({.toScreen = Affine::From(Vec2{x, y} * cell, 0, {cell, -cell}),
                                      .content = PictureDraw{"glass", {1, 1}}});
            }
        }
        screen->Paint(list);
        // White at half opacity over black reads about 127. A gap would leave 0 and an overlap
        // about 191, so the tolerance of 4 catches both; the diagonal crosses the joints in both
        // directions.
        for (int at = 0; at < 80; ++at)
            ASSERT_NEAR(screen->PixelAt(at, at) & 0xff, 126, 4) << cell << " at " << at;
    }
}

TEST_F(PainterTest, RasterisesOnlyOnceATweenHasComeToRest) {
    const auto paintAt = [this](float scale) {
        screen->Paint({{}, {Centred({"halves", {60, 60}}, 0, {scale, scale})}}, Painter::Mode::Moving);
    };
    // The scale swings between 0.8 and 1.2 without resting, and the sprite made first is stretched
    // all the while.
    for (float time = 0; time < 30; time += 0.2f) paintAt(1 + std::sin(time) / 5);
    EXPECT_EQ(screen->Sprites().RasterisedCount(), 1u);
    // Once the scale stays at 1.1, one sprite of the exact size is made. Still mode then finds
    // that size ready, so the count remains 2.
    for (int frame = 0; frame < 30; ++frame) paintAt(1.1f);
    EXPECT_EQ(screen->Sprites().RasterisedCount(), 2u);
    screen->Paint({{}, {Centred({"halves", {60, 60}}, 0, {1.1f, 1.1f})}}, Painter::Mode::Still);
    EXPECT_EQ(screen->Sprites().RasterisedCount(), 2u);
}

TEST_F(PainterTest, PaintsWithThePicturesPreparedForIt) {
    const DrawList list{
        {}, {Centred({"halves", {80, 80}}), Centred({"frame", {40, 40}}), Centred({"halves", {80, 80}})}};
    // The renderer draws into the surface and the painter uses the renderer, so they are declared
    // in this order and destroyed in the reverse one.
    const Surface surface = MakeSurface({80, 80});
    const SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    Painter painter(*renderer, *pictures, ShippedFiles::Locate().font);
    painter.Adopt(Painter::Prepare(*pictures, list, {80, 80}));
    painter.Paint(list, Painter::Mode::Still);
    // "halves" stands in the list twice at one size, so the two different pictures account for two
    // sprites.
    EXPECT_EQ(painter.Sprites().RasterisedCount(), 2u);

    screen->Paint(list);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(RowOf(*surface, y)[x] & 0xffffff, screen->PixelAt(x, y)) << x << ", " << y;
    }
}

TEST_F(PainterTest, LeavesOutWhatLiesWhollyBehindAnOpaquePicture) {
    const Surface surface = MakeSurface({80, 80});
    const SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    Painter painter(*renderer, *pictures, ShippedFiles::Locate().font);
    // The sheet is clear in its top quarter, rows 0 to 20 of the screen, and blue below.
    const auto paint = [&](DrawItem sheet) {
        // Covers columns 24 to 56 and rows 58 to 74, all of it within the blue part of the upright
        // sheet. The larger "halves" behind the sheet covers rows 10 to 70 and still shows through
        // the clear rows above 20.
        DrawItem within = Centred({"halves", {32, 16}});
        within.toScreen.origin.y = 66;
        const DrawList list{
            {}, {within, Centred({"halves", {80, 60}, Fit::Stretch}), sheet, Centred({"halves", {20, 20}})}};
        painter.Paint(list, Painter::Mode::Still);
        return painter.Hidden(list);
    };
    // Turned, the blue would cover columns 20 to 80 and so the whole of the small picture, yet a
    // turned picture is not counted as hiding anything.
    DrawItem turned = Centred({"sheet", {80, 80}}, 90);
    DrawItem faded = Centred({"sheet", {80, 80}});
    // Even a slight transparency lets what lies behind shine through, so a faded sheet hides
    // nothing.
    faded.tint = Color().WithAlpha(0.9f);
    DrawItem plain = Centred({"", {80, 60}});
    plain.toScreen.origin.y = 50;
    const std::pair<DrawItem, std::vector<bool>> cases[] = {
        {Centred({"sheet", {80, 80}}), {true, false, false, false}},
        {turned, {false, false, false, false}},
        {faded, {false, false, false, false}},
        {plain, {true, false, false, false}},
    };
    for (const auto& [sheet, hidden] : cases) EXPECT_EQ(paint(sheet), hidden);

    // The loop ended with the plain white box, so the sheet is painted again before its pixels are
    // read.
    paint(Centred({"sheet", {80, 80}}));
    const std::pair<SDL_Point, std::uint32_t> pixels[] = {
        {{30, 15}, 0xff0000}, {{50, 15}, 0x00ff00}, {{25, 50}, 0x0000ff}, {{35, 40}, 0xff0000}};
    for (const auto& [at, expected] : pixels) EXPECT_EQ(RowOf(*surface, at.y)[at.x] & 0xffffff, expected);
}

TEST_F(PainterTest, APictureTurnedAQuarterIsTheUprightOneTurnedPixelForPixel) {
    // The shapes have no symmetry, so a wrong turn or a missing mirroring cannot pass for the
    // right one.
    AddPicture("corner", R"(viewBox="0 0 20 10"><path d="M0 0h4v3H0z" fill="#f00"/>
        <path d="M12 4h8v6h-8z" fill="#00f" opacity=".6"/><path d="M6 5l3 4H5z" fill="#0f0"/>)");
    const auto paint = [this](DrawItem item) {
        screen->Paint({Color::Hex(0), {std::move(item)}}, Painter::Mode::Moving);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) pixels.push_back(screen->PixelAt(x, y));
        }
        return pixels;
    };
    const std::vector<std::uint32_t> upright = paint(Centred({"corner", {60, 30}}));
    // The screen's pixel (x, y), turned with the picture a quarter anticlockwise, shows (79 - y, x).
    const auto moved = [](const std::vector<std::uint32_t>& from, auto source) {
        std::vector<std::uint32_t> pixels(from.size());
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                const auto [fromX, fromY] = source(x, y);
                pixels[y * 80 + x] = from[fromY * 80 + fromX];
            }
        }
        return pixels;
    };
    const auto anticlockwise = [](int x, int y) { return std::pair(79 - y, x); };
    const auto clockwise = [](int x, int y) { return std::pair(y, 79 - x); };
    const auto mirrored = [](int x, int y) { return std::pair(79 - x, y); };
    EXPECT_EQ(paint(Centred({"corner", {60, 30}}, 90)), moved(upright, anticlockwise));
    EXPECT_EQ(paint(Centred({"corner", {60, 30}}, -90)), moved(upright, clockwise));
    EXPECT_EQ(paint(Centred({"corner", {60, 30}}, 90, {-1, 1})),
              moved(moved(upright, mirrored), anticlockwise));
    // Flipping y equals mirroring x and turning by 180 degrees, and 270 + 180 is a full turn and
    // 90, so this must match the case above.
    EXPECT_EQ(paint(Centred({"corner", {60, 30}}, 270, {1, -1})),
              moved(moved(upright, mirrored), anticlockwise));
}

TEST_F(PainterTest, APictureHiddenInOnePlaceAndShownInAnotherIsMadeInTheSameFrame) {
    // Draws the sheet once beforehand, so that its sprite exists when the next frame decides what
    // it hides.
    screen->Paint({{}, {Centred({"sheet", {80, 80}})}}, Painter::Mode::Moving);
    DrawItem hidden = Centred({"glass", {16, 16}});
    hidden.toScreen.origin.y = 60;
    DrawItem shown = Centred({"glass", {16, 16}});
    shown.toScreen.origin.y = 10;
    // Both "glass" items need the same sprite. The first lies behind the blue and can be left out,
    // but the second shows in the sheet's clear top, so the sprite has to be made in this frame
    // all the same.
    screen->Paint({Color::Hex(0), {hidden, Centred({"sheet", {80, 80}}), shown}}, Painter::Mode::Moving);
    EXPECT_NEAR(screen->PixelAt(40, 10) & 0xff, 0x80, 2);
    EXPECT_EQ(screen->PixelAt(40, 60), 0x0000ffu);
}

TEST_F(PainterTest, MakesAheadOneOfEachNearSizeOfWhatIsForeseen) {
    DrawList ahead;
    // 1.0, 1.1 and 0.9 are near enough to share one sprite, as are 3.0 and 2.8, which makes two.
    // Items in ahead are made but not shown.
    for (const float scale : {1.0f, 1.1f, 0.9f, 3.0f, 2.8f})
        ahead.ahead.push_back(Centred({"halves", {20, 20}}, 0, {scale, scale}));
    screen->Paint(ahead, Painter::Mode::Moving);
    EXPECT_EQ(screen->Sprites().RasterisedCount(), 2u);
    // What is foreseen shows a few frames later, when it has been made and taken in, however busy the
    // machine is.
    for (int frame = 0; frame < 5000 && screen->Sprites().UnderWayCount() > 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        screen->Paint({}, Painter::Mode::Moving);
    }
    ASSERT_EQ(screen->Sprites().UnderWayCount(), 0u);

    for (const float scale : {1.0f, 2.9f, 1.05f}) {
        const DrawList list{{}, {Centred({"halves", {20, 20}}, 0, {scale, scale})}};
        screen->Paint(list, Painter::Mode::Moving);
        // The red half is 10 * scale wide, so this point lies in its middle at each of the sizes.
        const std::uint32_t pixel = screen->PixelAt(40 - RoundToInt(5 * scale), 40);
        EXPECT_EQ(pixel, 0xff0000) << scale;
    }
    // None of the three sizes needed a sprite of its own: those made ahead were stretched to fit.
    EXPECT_EQ(screen->Sprites().RasterisedCount(), 2u);
}

TEST_F(PainterTest, KeepsItsSpritesWithinABudget) {
    // Each pass asks for a width not drawn before. Checking after every one shows that the limit
    // of 16 MiB holds throughout and not just at the end.
    for (float width = 2000; width < 3000; ++width) {
        screen->Paint({{}, {Centred({"frame", {width, 2000}}, 0, {0.05f, 0.05f})}});
        ASSERT_LE(screen->Sprites().Bytes(), 16u << 20);
    }
}

TEST_F(PainterTest, ComplainsOnceOfEachBadPictureAndDrawsOn) {
    AddPicture("typo", "viewBox=\"0 0 1 1\">\n<g fill=\"var(--mian)\"/>");
    AddPicture("boxless", ">");
    // Five drawings lead to four complaints, because "absent" is reported once. An unknown variant
    // draws nothing, rather than the picture in its plain colours.
    for (const char* name : {"absent", "absent", "typo", "halves@mauve", "boxless"}) {
        EXPECT_EQ(Sample(Centred({name, {80, 80}})), ".... .... .... ....");
    }
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("art/absent.svg"), HasSubstr("art/typo.svg:2"),
                                        HasSubstr("mauve"), HasSubstr("viewBox")));
}

TEST_F(PainterTest, DecodesPicturesFromOutsideWithinLimits) {
    const TempFolder folder;
    const auto pngOf = [&folder](const Offscreen& source) {
        source.SavePng(folder / "shot.png");
        return Assets(folder.Path()).Read("shot.png");
    };
    // Also leaves "frame" on the screen, which the next line saves, so these two lines must keep
    // their order.
    const std::string drawn = Sample(Centred({"frame", {80, 80}}));
    const std::string png = pngOf(*screen);

    const auto decoded = pictures->Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 80);
    // A decoded picture is drawn by name like one from the assets. At 78 instead of 80 its edges
    // move by one pixel, which none of the sample points notices.
    EXPECT_EQ(Sample(Centred({decoded->name, {78, 78}})), drawn);

    const Offscreen wide({BitmapArtwork::kMaxSide + 1, 1}, *pictures, ShippedFiles::Locate().font);
    // In turn: nothing at all, two PNGs cut short, one a pixel too wide, a good one padded past
    // the size limit, and two inputs that are no PNG.
    for (const std::string& bad : {std::string(), png.substr(0, 10), png.substr(0, 60), pngOf(wide),
                                   png + std::string(BitmapArtwork::kMaxBytes, ' '),
                                   std::string("\xff\xd8\xff\xe0"), assets.Read("art/halves.svg")}) {
        EXPECT_FALSE(pictures->Decode(bad)) << bad.size();
    }
}

TEST_F(PainterTest, TextStaysInItsBoxWithItsOutlineAround) {
    // The font size is far too large for the box, so the text has to be shrunk to fit.
    screen->Paint({Color::Hex(0),
                   {{.toScreen = Affine::From({40, 40}, 0, {1, -1}),
                     .content = TextDraw{.text = "HOH",
                                         .box = {60, 60},
                                         .fontSize = 90,
                                         .outlineWidth = 8,
                                         .outline = Color::Hex(0xff0000)}}}});
    // Starts inside out, with the minimum at the far corner, so that the first inked pixel sets
    // both ends.
    Rect ink{{80, 80}, {0, 0}};
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (screen->PixelAt(x, y) == 0) continue;
            const Vec2 at = PixelSize{x, y}.ToVec2();
            ink = {{std::min(ink.min.x, at.x), std::min(ink.min.y, at.y)},
                   {std::max(ink.max.x, at.x + 1), std::max(ink.max.y, at.y + 1)}};
        }
    }
    EXPECT_NEAR(ink.Size().x, 61, 4);
    EXPECT_LE(Distance(ink.Centre(), {40, 40}), 1.5);
    // Just inside the left edge there must be neither green nor blue: the outline's red and
    // nothing of the letter's own colour.
    EXPECT_EQ(screen->PixelAt(RoundToInt(ink.min.x) + 1, 40) & 0xffff, 0u);
}

TEST_F(PainterTest, AChangedTextShowsItsFormerSelfUntilItIsMadeElsewhere) {
    const auto paint = [](Offscreen& on, const char* score, Painter::Mode mode) {
        on.Paint({Color::Hex(0),
                  {{.toScreen = Affine::From({40, 40}, 0, {1, -1}),
                    .content = TextDraw{.text = score, .box = {70, 50}, .fontSize = 40}}}},
                 mode);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) pixels.push_back(on.PixelAt(x, y));
        }
        return pixels;
    };
    // The reference pictures come from a separate screen, since their sprites would otherwise be
    // ready on the one under test.
    Offscreen still({80, 80}, *pictures, ShippedFiles::Locate().font);
    const std::vector<std::uint32_t> ten = paint(still, "10", Painter::Mode::Still);
    const std::vector<std::uint32_t> twenty = paint(still, "20", Painter::Mode::Still);
    ASSERT_NE(ten, twenty);

    // No earlier text can stand in here, so even Moving makes this one at once. The count of waits
    // is therefore read afterwards and must not grow from then on.
    EXPECT_EQ(paint(*screen, "10", Painter::Mode::Moving), ten);
    const std::size_t waited = screen->Sprites().WaitedCount();
    EXPECT_EQ(paint(*screen, "20", Painter::Mode::Moving), ten);
    int frames = 1;
    // Each check paints another frame, which gives the finished sprite a chance to be taken in;
    // the limit of 500 ends the loop if it never comes.
    for (; frames < 500 && paint(*screen, "20", Painter::Mode::Moving) != twenty; ++frames)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LT(frames, 500);
    EXPECT_EQ(screen->Sprites().WaitedCount(), waited);
    // Still mode must not show the former text, so "30" is right in its very first frame.
    EXPECT_EQ(paint(*screen, "30", Painter::Mode::Still), paint(still, "30", Painter::Mode::Still));
}

TEST_F(PainterTest, APatientListShowsWhatIsNewAFrameOrTwoLateAndWaitsOnlyForPreparedPictures) {
    // Returns the pixel at (30, 40), in the red half of the centred "halves", and whether anything
    // shows in the strip at the top where the text goes.
    const auto paint = [this](DrawList list) {
        list.patient = true;
        screen->Paint(list, Painter::Mode::Moving);
        bool inked = false;
        for (int y = 0; y < 20; ++y) {
            for (int x = 20; x < 60; ++x) inked = inked || screen->PixelAt(x, y) != 0;
        }
        return std::pair(screen->PixelAt(30, 40), inked);
    };
    const DrawItem text{.toScreen = Affine::From({40, 10}, 0, {1, -1}),
                        .content = TextDraw{.text = "HH", .box = {40, 20}, .fontSize = 30}};
    const DrawList list{Color::Hex(0), {Centred({"halves", {40, 20}}), text}};
    // A patient list does not wait even when nothing can stand in: the first frame shows neither
    // the picture nor the text.
    EXPECT_EQ(paint(list), std::pair(0u, false));
    int frames = 1;
    for (; frames < 500 && paint(list) != std::pair(0xff0000u, true); ++frames)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LT(frames, 500);

    // Growing far beyond what was made, it stands in enlarged, however soft, until the size is made.
    const DrawList grown{Color::Hex(0), {Centred({"halves", {40, 20}}, 0, {2, 2})}};
    EXPECT_EQ(paint(grown).first, 0xff0000u);
    // Still zero after both lists, so neither the new items nor the enlarged one held up a frame.
    EXPECT_EQ(screen->Sprites().WaitedCount(), 0u);

    const DrawList sheet{Color::Hex(0), {Centred({"sheet", {80, 80}})}};
    // Adopted beforehand, the sheet shows in its first frame, unlike "halves" above.
    screen->Adopt(Painter::Prepare(*pictures, sheet, {80, 80}));
    EXPECT_EQ(paint(sheet).first, 0x0000ffu);

    // A counter that comes and then changes in every frame shows from its second frame on, though none
    // of its values was made before.
    const std::string counts[] = {"I", "II", "III", "IV", "V"};
    for (const std::string& count : counts) {
        DrawItem counter = text;
        counter.toScreen.origin.x += 2;
        std::get<TextDraw>(counter.content).text = count;
        // Only "I" has no predecessor to stand in for it; each later count may show an earlier
        // one, so the test asks for ink and not for the right text.
        EXPECT_EQ(paint({Color::Hex(0), {counter}}).second, count != "I") << count;
    }
}

TEST(ShippedArtTest, EveryPictureCanBeDrawn) {
    // The path is relative, so the tests have to run from the folder that holds assets.
    const Assets assets("assets");
    PictureLibrary pictures(assets, [](const std::string& line) { ADD_FAILURE() << line; });
    for (const auto& file : std::filesystem::recursive_directory_iterator("assets/art")) {
        if (file.path().extension() != ".svg") continue;
        // A picture's name is its path below assets/art without the extension, so art/ui/pill.svg
        // is found as "ui/pill".
        const Artwork* artwork =
            pictures.Find(file.path().lexically_relative("assets/art").replace_extension().string());
        EXPECT_TRUE(artwork && artwork->Rasterise(artwork->Size(), {16, 16})) << file;
    }
}

// The plates of the HUD lie over the land of a level, which must not show through.
TEST(ShippedArtTest, ThePlatesOfTheHudHideWhatIsBehindThem) {
    const Assets assets("assets");
    PictureLibrary pictures(assets, [](const std::string& line) { ADD_FAILURE() << line; });
    Offscreen screen(PixelSize{80, 80}, pictures, ShippedFiles::Locate().font);
    const auto middleOver = [&screen](Color behind) {
        const Affine centre = Affine::From({40, 40}, 0, {1, -1});
        screen.Paint({Color::Hex(0),
                      {{.toScreen = centre, .tint = behind, .content = PictureDraw{"", {80, 80}}},
                       {.toScreen = centre, .content = PictureDraw{"ui/pill", {80, 40}}}}});
        return screen.PixelAt(40, 40);
    };
    // If the plate let anything through, white and black behind it would give different pixels.
    EXPECT_EQ(middleOver(Color::Hex(0xffffff)), middleOver(Color::Hex(0x000000)));
}

}  // namespace
}  // namespace frostrow
