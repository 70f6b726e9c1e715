/*
 * Draws a picture from a seed: the seed becomes a number, the number starts a random generator,
 * its draws shape an SVG, and SDL_image turns that into a PNG in memory. Changing the order or
 * number of draws changes the picture that an existing seed gives.
 */
#include "platform/standins/snowflake.h"

#include <array>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/random.h"
#include "platform/sdl.h"

namespace frostrow {
namespace {

constexpr std::array kDiscColours{"#3d8be0", "#4cc36b", "#f5a82b", "#f0525a",
                                  "#8a5fd6", "#ff8a3c", "#4fb0e6", "#2b8f55"};
constexpr int kArms = 6;

// One arm, pointing up from the origin, with up to three pairs of twigs.
std::string ArmPath(Random& random) {
    std::string path = "M0 0V-44";
    for (const int height : {-14, -23, -33}) {
        const int reach = random.Range(0, 3) * 4 + (height == -23 ? 4 : 0);
        // Up is negative in SVG. At height -14 a reach of 8 mostly leans by -6, putting the tips
        // at -20; otherwise it leans by 4 and they hang at -10.
        const int lean = random.Range(0, 4) == 0 ? reach / 2 : -reach * 3 / 4;
        path += fmt::format("M{} {}L0 {}L{} {}", -reach, height + lean, height, reach, height + lean);
    }
    return path;
}

std::string SnowflakeSvg(Random random) {
    std::string svg = fmt::format(R"(<svg viewBox="0 0 128 128" width="128" height="128">
        <circle cx="64" cy="64" r="60" fill="{}" stroke="#1d2b53" stroke-width="6"/>)",
                                  random.Pick(kDiscColours));
    const std::string arm = ArmPath(random);
    const int turn = random.Range(0, 2) * 30;
    // With a turn of 30 the arms stand at 30, 90 and so on to 330 degrees.
    for (int i = 0; i < kArms; ++i) {
        svg +=
            fmt::format(R"svg(<path d="{}" transform="translate(64 64) rotate({})" fill="none" stroke="#fff"
            stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>)svg",
                        arm, turn + i * 360 / kArms);
    }
    return svg + "</svg>";
}

}  // namespace

std::string DrawSnowflake(std::string_view seed, int side) {
    std::uint64_t number = 0;
    // "ab" gives 97 * 31 + 98 = 3105. A long seed wraps round, which unsigned arithmetic allows.
    for (const unsigned char byte : seed) number = number * 31 + byte;
    const std::string svg = SnowflakeSvg(Random(number));

    using Stream = Handle<SDL_RWops, SDL_RWclose>;
    const Surface picture(IMG_LoadSizedSVG_RW(Stream(StreamOf(svg)).get(), side, side));
    if (!picture) return "";

    // Room for the pixels without any compression, and for the file's frame.
    std::string png(static_cast<std::size_t>(side) * side * 5 + 1024, '\0');
    const Stream out(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    // The 0 keeps the stream open, since its position is read next as the length of the PNG; `out`
    // closes it.
    if (IMG_SavePNG_RW(picture.get(), out.get(), 0) != 0) return "";
    png.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
    return png;
}

}  // namespace frostrow
