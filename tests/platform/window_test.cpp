#include "platform/window.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "support/virtual_desktop.h"

namespace frostrow {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "Frostrow";

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Within a point, for an odd margin.
bool Centred(const SDL_Rect& inner, const SDL_Rect& outer) {
    const auto even = [](int before, int after) { return std::abs(before - after) <= 1; };
    return even(inner.x - outer.x, outer.x + outer.w - inner.x - inner.w) &&
           even(inner.y - outer.y, outer.y + outer.h - inner.y - inner.h);
}

std::string Describe(const std::optional<SDL_Rect>& area) {
    return area ? fmt::format("{}x{} at {},{}", area->w, area->h, area->x, area->y) : "not shown";
}

// The game's window on a desktop of the test's own, whose window manager frames it and keeps a panel.
// Without such a desktop it cannot run, except in CI, where it must.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (const std::optional<std::string> missing = VirtualDesktop::MissingProgram()) {
            if (std::getenv("CI")) FAIL() << *missing << " is not installed";
            GTEST_SKIP() << *missing << " is not installed";
        }
    }

    // On a new desktop of that screen.
    void Open(PixelSize screen) {
        window.reset();
        desktop.reset();
        desktop.emplace(screen);
        window.emplace(pictures, ShippedFiles::Locate().font, DrawList{});
    }

    // Runs frames as the game does until `done`, for a few seconds at most.
    bool Until(const std::function<bool()>& done) {
        for (const auto deadline = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            window->TakeInput();
            window->Show({});
            if (done()) return true;
        }
        return false;
    }

    // As the keyboard sends it.
    static void PushF11(Uint32 type, bool repeat = false) {
        SDL_Event event{.key = {.type = type, .repeat = repeat, .keysym = {.scancode = SDL_SCANCODE_F11}}};
        SDL_PushEvent(&event);
    }

    const Assets assets{"assets"};
    PictureLibrary pictures{assets, [](const std::string& line) { ADD_FAILURE() << line; }};
    std::optional<VirtualDesktop> desktop;
    std::optional<Window> window;
};

// In the middle of the area that the panel leaves, with its frame, and in the shape that the pages are laid
// out in, which is kept exactly.
TEST_F(WindowTest, OpensAtTheLargestSizeOfItsShapeThatFitsTheScreenUpTo1280x720) {
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{1024, 768}, {1008, 567}},
        {{1280, 720}, {1168, 657}},
        {{1920, 1080}, {1280, 720}},
        {{2560, 1080}, {1280, 720}},
    };
    for (const auto& [screen, size] : cases) {
        SCOPED_TRACE(fmt::format("on a screen of {}x{}", screen.width, screen.height));
        Open(screen);
        const SDL_Rect usable = desktop->UsableArea();
        std::optional<SDL_Rect> inside;
        std::optional<SDL_Rect> framed;
        EXPECT_TRUE(Until([&] {
            inside = VirtualDesktop::WindowArea(kTitle);
            framed = VirtualDesktop::FramedArea(kTitle);
            return inside && inside->w == size.width && inside->h == size.height && framed &&
                   Inside(*framed, usable) && Centred(*framed, usable);
        })) << "the window is "
            << Describe(inside) << ", and with its frame " << Describe(framed);
        EXPECT_EQ(window->Size(), size);
    }
}

// As desktop games do, and back as large as it was and where it was. A key that is held down repeats, which
// switches nothing.
TEST_F(WindowTest, F11SwitchesToTheFullScreenAndBack) {
    Open({1024, 768});
    std::optional<SDL_Rect> area;
    ASSERT_TRUE(Until([&] {
        area = VirtualDesktop::FramedArea(kTitle);
        return area && Inside(*area, desktop->UsableArea()) && window->Size() == PixelSize{1008, 567};
    })) << "with its frame the window is "
        << Describe(area);
    const SDL_Rect windowed = VirtualDesktop::WindowArea(kTitle).value();

    PushF11(SDL_KEYDOWN);
    PushF11(SDL_KEYDOWN, true);
    PushF11(SDL_KEYUP);
    const SDL_Rect full{0, 0, 1024, 768};
    EXPECT_TRUE(Until([&] {
        area = VirtualDesktop::WindowArea(kTitle);
        return area && SDL_RectEquals(&*area, &full) && window->Size() == PixelSize{full.w, full.h};
    })) << "the window is "
        << Describe(area) << ", and the game's screen " << window->Size().width << "x"
        << window->Size().height;

    PushF11(SDL_KEYDOWN);
    PushF11(SDL_KEYUP);
    EXPECT_TRUE(Until([&] {
        area = VirtualDesktop::WindowArea(kTitle);
        return area && SDL_RectEquals(&*area, &windowed) &&
               window->Size() == PixelSize{windowed.w, windowed.h};
    })) << "the window is "
        << Describe(area) << " and was " << Describe(windowed);
}

}  // namespace
}  // namespace frostrow
