#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl.h"

namespace frostrow {

// A picture or a text in pixels, held by the renderer.
struct Sprite {
    Texture texture;
    PixelSize size;
    // Needs no blending.
    bool opaque = false;
    // Runs up to its right or lower edge, as a tile does, so it must not overlap its neighbour.
    bool abuts = false;
    // The longest run of rows that are opaque from edge to edge, from the top: what it hides.
    int solidFrom = 0;
    int solidTo = 0;
};

// A sprite's pixels that are being made on another thread.
struct SpriteJob {
    std::string key;
    PixelSize size;
    std::future<Surface> pixels;
    // What a frame shows only when it is made, as a scene's first pictures are.
    bool awaited = true;
};

// Keeps sprites at the sizes at which they are shown. While a size changes from frame to frame, a near
// one stands in; the exact one is made, on another thread where it can be, once it has come to rest.
// Destruction waits for the jobs that still run.
class SpriteCache final {
public:
    // Runs on another thread when the caller of Get says it may.
    using Rasterise = std::function<Surface(PixelSize)>;
    enum class Threads { Mine, Any };
    // How long a frame may take over its sprites.
    enum class Pace {
        Still,    // each is made at its exact size, however long that takes
        Moving,   // what changes its size may be a little soft for a while
        Playing,  // nor is what is shown for the first time waited for: it comes a frame or two late
    };

    explicit SpriteCache(SDL_Renderer& renderer) : renderer(renderer) {}
    SpriteCache(const SpriteCache&) = delete;

    void BeginFrame(PixelSize screen, Pace pace);
    // Valid until the next call. Null when `rasterise` fails, or while a playing frame's new sprite is
    // made on another thread. What a job makes for the key is used, and waited for where nothing else
    // can stand in and the pace allows.
    const Sprite* Get(std::string_view key, PixelSize size, const Rasterise& rasterise,
                      Threads threads = Threads::Mine);
    void Adopt(SpriteJob job);
    // One of the sizes made for the key, or null; it counts as no use.
    const Sprite* Any(std::string_view key) const;
    // Has the sprite made on another thread, before it is shown, unless one near that size is made or
    // under way.
    void Foresee(std::string_view key, PixelSize size, const Rasterise& rasterise);
    // The size of the sprite made for one shown at that size; beyond the limits it is made smaller.
    static PixelSize WithinLimits(Vec2 size, PixelSize screen);
    // Starts making what was foreseen, adds what was made, and drops the sprites unused for longest until
    // the rest fit the budget.
    void EndFrame();
    void Clear();

    std::size_t Bytes() const { return bytes; }
    std::size_t RasterisedCount() const { return rasterised; }
    // How many sprites a frame has waited for: made on the painter's thread, or still being made elsewhere.
    std::size_t WaitedCount() const { return waited; }
    // How many sprites are being made on other threads, or are made and not taken in yet.
    std::size_t UnderWayCount() const { return running; }

private:
    struct Kept {
        Sprite sprite;
        std::int64_t lastUsed = 0;
    };
    // A size that was asked for in every frame from `since` to `last`, and that no sprite has.
    struct Wish {
        PixelSize size;
        std::int64_t since = 0;
        std::int64_t last = 0;
    };
    struct Foreseen {
        Rasterise rasterise;
        PixelSize size;
        std::promise<Surface> pixels;
    };
    struct Entry {
        std::vector<Kept> sizes;
        std::vector<Wish> wishes;
        std::vector<SpriteJob> jobs;
    };

    bool HasSettled(Entry& entry, PixelSize size) const;
    // Adds what the jobs have finished; with `wait`, also what they are making.
    void Collect(Entry& entry, bool wait);
    void Start(Entry& entry, std::string_view key, PixelSize size, const Rasterise& rasterise);
    void AddForeseen(Entry& entry, std::string_view key, PixelSize size, const Rasterise& rasterise);
    const Sprite* Make(Entry& entry, PixelSize size, const Rasterise& rasterise);
    const Sprite* Add(Entry& entry, const Surface& surface);
    void StartForeseen();

    SDL_Renderer& renderer;
    std::map<std::string, Entry, std::less<>> entries;
    // What is foreseen and not yet started, and the threads that make it.
    std::vector<Foreseen> foreseen;
    std::vector<std::future<void>> workers;
    PixelSize screen;
    Pace pace = Pace::Moving;
    std::int64_t frame = 0;
    std::size_t pixelsMadeThisFrame = 0;
    std::size_t pixelsTakenThisFrame = 0;
    std::size_t running = 0;
    std::size_t bytes = 0;
    std::size_t rasterised = 0;
    std::size_t waited = 0;
};

}  // namespace frostrow
