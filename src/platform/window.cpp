#include "platform/window.h"

namespace frostrow {

namespace {

constexpr PixelSize kFirstSize{1280, 720};
constexpr PixelSize kSmallestSize{640, 360};
constexpr PixelSize kIconSize{128, 128};

bool HasGraphicsCard() {
    std::error_code ignored;
    return std::ranges::any_of(
        std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
        [&ignored](const char* device) { return std::filesystem::exists(device, ignored); });
}

SDL_Window* OpenWindow(PictureLibrary& pictures) {
    SDL_Window* window =
        SDL_CreateWindow("Frostrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.width,
                         kFirstSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestSize.width, kSmallestSize.height);
    if (const Artwork* icon = pictures.Find("ui/app_icon")) {
        SDL_SetWindowIcon(window, icon->Rasterise(icon->Size(), kIconSize).get());
    }
    return window;
}

SdlRenderer RendererFor(SDL_Window& window) {
    SdlRenderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) ThrowSdlError("cannot draw in the window");
    return renderer;
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot reach the display");

    // Without a card OpenGL is emulated, which is slower and far larger than SDL's software renderer.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && !HasGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Window::Window(PictureLibrary& pictures, const std::filesystem::path& font, const DrawList& first)
    : firstPictures(Painter::Prepare(pictures, first, kFirstSize)),
      window(OpenWindow(pictures)),
      renderer(RendererFor(*window)),
      painter(*renderer, pictures, font) {
    painter.Adopt(std::move(firstPictures));
}

std::vector<InputEvent> Window::TakeInput() {
    PixelSize points;
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    const PixelSize pixels = Size();

    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) closed = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) painter.ForgetSprites();
        if (auto translated = translator.Translate(event, points, pixels))
            input.push_back(std::move(*translated));
    }
    return input;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
    return size;
}

void Window::Show(const DrawList& list) {
    painter.Paint(list, Painter::Mode::Moving);
    SDL_RenderPresent(renderer.get());
}

}  // namespace frostrow
