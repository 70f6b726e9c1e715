/*
 * Keeps textures by key, each key in several sizes, and lets a nearby size stand in while a better
 * one is made. BeginFrame resets the frame's limits; Get and Foresee look up sprites or queue
 * work, and EndFrame starts what was queued, takes in finished pixels and evicts the least
 * recently used. Worker threads only rasterise: textures are created in Add, on the caller's
 * thread. Each job added to an entry raises running, and Collect lowers it.
 */
#include "platform/draw/sprite_cache.h"

#include <algorithm>
#include <span>

namespace frostrow {

namespace {

constexpr std::size_t kBytesPerPixel = 4;
// The budget holds this many screenfuls, and never less than the floor.
constexpr std::size_t kBudgetScreens = 8;
constexpr std::size_t kBudgetFloor = 16 << 20;
// Beyond these a sprite is made smaller than it is shown.
constexpr float kMaxSide = 8192;
constexpr float kMaxScreens = 4;

// How long a size must hold to count as at rest; a tween lingers for a few frames where it turns.
constexpr int kSettleFrames = 8;
// Sharpening what already has a stand-in can wait, so it is spread over frames, or over few threads.
constexpr std::size_t kSharpenedPixelsPerFrame = std::size_t{256} * 256;
constexpr std::size_t kMostJobs = 2;
// What has been made elsewhere is taken in a few at a time, so that a burst does not hold up one frame.
constexpr std::size_t kTakenPixelsPerFrame = std::size_t{512} * 512;
// A stand-in is neither blurred nor jagged within these factors.
constexpr float kMaxEnlargement = 1.3f;
constexpr float kMaxReduction = 2.5f;
// What is growing gets room to go on.
constexpr float kHeadroom = 1.5f;

// The factor by which a sprite must be enlarged to cover `wanted`.
float Enlargement(PixelSize sprite, PixelSize wanted) {
    const Vec2 from = sprite.ToVec2();
    const Vec2 to = wanted.ToVec2();
    // The worse axis decides: from 100x50 to 120x80 the factors are 1.2 and 1.6, giving 1.6. Below
    // 1 the sprite is larger than wanted both ways.
    return std::max(to.x / from.x, to.y / from.y);
}

void Classify(const SDL_Surface& surface, Sprite& sprite) {
    // The rasteriser leaves the outermost pixels of a full picture a shade short of solid.
    constexpr Uint32 kSolid = 0xf0000000;
    constexpr Uint32 kVisible = 0x08000000;
    const auto row = [&surface](int y) { return std::span(RowOf(surface, y), surface.w); };

    sprite.opaque = true;
    if (surface.format->Amask == 0) {
        sprite.abuts = true;
        sprite.solidTo = surface.h;
        return;
    }
    int visibleAtRight = 0;
    for (int y = 0, runFrom = 0; y < surface.h; ++y) {
        const bool solid = std::ranges::min(row(y)) >= kSolid;
        if (!solid) runFrom = y + 1;
        // Keeps the longest run of solid rows as a half-open range, the first one on a tie: solid
        // rows 0-1 and 3-6 give 3 to 7.
        if (solid && y + 1 - runFrom > sprite.solidTo - sprite.solidFrom) {
            sprite.solidFrom = runFrom;
            sprite.solidTo = y + 1;
        }
        sprite.opaque = sprite.opaque && solid;
        visibleAtRight += row(y).back() >= kVisible;
    }
    const auto visibleAtBottom =
        std::ranges::count_if(row(surface.h - 1), [](Uint32 p) { return p >= kVisible; });
    sprite.abuts = visibleAtRight == surface.h || visibleAtBottom == surface.w;
}

}  // namespace

void SpriteCache::BeginFrame(PixelSize screenSize, Pace framePace) {
    screen = screenSize;
    pace = framePace;
    pixelsMadeThisFrame = 0;
    pixelsTakenThisFrame = 0;
    ++frame;
}

const Sprite* SpriteCache::Get(std::string_view key, PixelSize size, const Rasterise& rasterise,
                               Threads threads) {
    size = WithinLimits(size.ToVec2(), screen);
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Entry{}).first;
    Entry& entry = found->second;
    const bool still = pace == Pace::Still;
    // Lets Get return without a sprite rather than block while pixels are made. An awaited job
    // rules that out, so with no size at hand it is waited for.
    const bool late = pace == Pace::Playing && threads == Threads::Any &&
                      std::ranges::none_of(entry.jobs, &SpriteJob::awaited);
    Collect(entry, still || (entry.sizes.empty() && !late));
    if (entry.sizes.empty()) {
        if (!late) return Make(entry, size, rasterise);
        if (entry.jobs.empty()) AddForeseen(entry, key, size, rasterise);
        return nullptr;
    }

    // Scores run from 0 to 1 inside the limits, so that enlarging and reducing compare fairly: for
    // a wanted 100x100, an 80x80 scores 0.25 / 0.3 = 0.83 and a 200x200 scores 1 / 1.5 = 0.67, so
    // the larger wins. An exact size beats both.
    Kept& nearest = *std::ranges::min_element(entry.sizes, {}, [size](const Kept& kept) {
        if (kept.sprite.size == size) return -1.0f;
        const float factor = Enlargement(kept.sprite.size, size);
        return factor > 1 ? (factor - 1) / (kMaxEnlargement - 1) : (1 / factor - 1) / (kMaxReduction - 1);
    });
    if (nearest.sprite.size != size) {
        if (still) return Make(entry, size, rasterise);
        // Must run whenever the size differs, since it also records the wish whose age it tests.
        const bool settled = HasSettled(entry, size);
        if (settled && threads == Threads::Mine) return Make(entry, size, rasterise);
        const float factor = Enlargement(nearest.sprite.size, size);
        if (factor > kMaxEnlargement || factor < 1 / kMaxReduction) {
            // While unsettled, a wanted 100x100 is made at 150x150, which then stands in up to
            // about 195x195.
            const PixelSize made = settled ? size : WithinLimits(size.ToVec2() * kHeadroom, screen);
            if (!late) return Make(entry, made, rasterise);
            Foresee(key, made, rasterise);
        } else if (settled) {
            Start(entry, key, size, rasterise);
        }
    }
    nearest.lastUsed = frame;
    return &nearest.sprite;
}

void SpriteCache::Adopt(SpriteJob job) {
    auto found = entries.find(job.key);
    if (found == entries.end()) found = entries.emplace(job.key, Entry{}).first;
    found->second.jobs.push_back(std::move(job));
    ++running;
    ++rasterised;
}

const Sprite* SpriteCache::Any(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() || found->second.sizes.empty() ? nullptr
                                                                 : &found->second.sizes.front().sprite;
}

void SpriteCache::Foresee(std::string_view key, PixelSize size, const Rasterise& rasterise) {
    size = WithinLimits(size.ToVec2(), screen);
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Entry{}).first;
    Entry& entry = found->second;
    const auto standsIn = [size](PixelSize made) {
        const float factor = Enlargement(made, size);
        return factor <= kMaxEnlargement && factor >= 1 / kMaxReduction;
    };
    // Jobs count as well as finished sizes, or each frame would queue the same picture again while
    // it is being made.
    if (std::ranges::any_of(entry.sizes, standsIn, [](const Kept& kept) { return kept.sprite.size; }) ||
        std::ranges::any_of(entry.jobs, standsIn, &SpriteJob::size))
        return;
    AddForeseen(entry, key, size, rasterise);
}

void SpriteCache::AddForeseen(Entry& entry, std::string_view key, PixelSize size,
                              const Rasterise& rasterise) {
    std::promise<Surface> pixels;
    // The job holds the future and the foreseen item its promise. Nothing rasterises until
    // StartForeseen runs, so waiting on this future earlier would never end.
    entry.jobs.push_back({std::string(key), size, pixels.get_future(), false});
    foreseen.push_back({rasterise, size, std::move(pixels)});
    ++running;
    ++rasterised;
}

bool SpriteCache::HasSettled(Entry& entry, PixelSize size) const {
    // A size not asked for in this frame or the last loses its wish and must start its count
    // again.
    std::erase_if(entry.wishes, [this](const Wish& wish) { return wish.last < frame - 1; });
    const auto wish = std::ranges::find(entry.wishes, size, &Wish::size);
    if (wish == entry.wishes.end()) {
        entry.wishes.push_back({size, frame, frame});
        return false;
    }
    wish->last = frame;
    const bool underWay = std::ranges::count(entry.jobs, size, &SpriteJob::size) > 0;
    // A size first asked for in frame 100, and in each frame since, settles in frame 108 at the
    // earliest. If other work holds it back, the wish keeps its age and passes once there is room.
    return frame - wish->since >= kSettleFrames && !underWay && running < kMostJobs &&
           pixelsMadeThisFrame < kSharpenedPixelsPerFrame;
}

PixelSize SpriteCache::WithinLimits(Vec2 size, PixelSize screen) {
    const float screens = size.x * size.y / static_cast<float>(screen.Area());
    // Dividing both sides by one factor keeps the proportions; the root is there because area
    // shrinks by its square. On 1920x1080, 16384x1024 covers 8.09 screens: the side asks for 2,
    // the area for 1.42, and 8192x512 results.
    const float excess =
        std::max({1.0f, size.x / kMaxSide, size.y / kMaxSide, std::sqrt(screens / kMaxScreens)});
    return {std::max(1, RoundToInt(size.x / excess)), std::max(1, RoundToInt(size.y / excess))};
}

void SpriteCache::Collect(Entry& entry, bool wait) {
    // What was foreseen in this frame has not been started yet, and must be before it is waited for.
    if (wait && !foreseen.empty()) StartForeseen();
    std::erase_if(entry.jobs, [&](SpriteJob& job) {
        if (job.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            if (!wait) return false;
            ++waited;
        } else if (!wait && pixelsTakenThisFrame >= kTakenPixelsPerFrame) {
            // The total is tested before this job is added, so even a picture larger than the
            // limit gets through, as the first of its frame.
            return false;
        }
        pixelsTakenThisFrame += job.size.Area();
        Add(entry, job.pixels.get());
        --running;
        return true;
    });
}

void SpriteCache::Start(Entry& entry, std::string_view key, PixelSize size, const Rasterise& rasterise) {
    entry.jobs.push_back({std::string(key), size, std::async(std::launch::async, rasterise, size), false});
    ++running;
    ++rasterised;
}

const Sprite* SpriteCache::Make(Entry& entry, PixelSize size, const Rasterise& rasterise) {
    ++rasterised;
    ++waited;
    // Work done here uses up the frame's allowance for sharpening, so that HasSettled holds back
    // the rest.
    pixelsMadeThisFrame += size.Area();
    return Add(entry, rasterise(size));
}

const Sprite* SpriteCache::Add(Entry& entry, const Surface& surface) {
    if (!surface) return nullptr;

    Sprite sprite{.size = {surface->w, surface->h}};
    Classify(*surface, sprite);
    sprite.texture.reset(SDL_CreateTexture(&renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC,
                                           surface->w, surface->h));
    if (!sprite.texture) return nullptr;
    SDL_UpdateTexture(sprite.texture.get(), nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);

    // EndFrame subtracts by the same formula, so the two must change together.
    bytes += sprite.size.Area() * kBytesPerPixel;
    return &entry.sizes.emplace_back(Kept{std::move(sprite), frame}).sprite;
}

void SpriteCache::StartForeseen() {
    // Dropping the future of an unfinished std::async task would block until it ends, so only
    // finished workers are let go.
    std::erase_if(workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (foreseen.empty()) return;
    // Each worker makes its share in turn, so that they keep to the few threads that sharpening uses.
    std::vector<std::vector<Foreseen>> shares(kMostJobs);
    for (std::size_t i = 0; i < foreseen.size(); ++i) shares[i % kMostJobs].push_back(std::move(foreseen[i]));
    foreseen.clear();
    for (std::vector<Foreseen>& share : shares) {
        workers.push_back(std::async(std::launch::async, [share = std::move(share)]() mutable {
            for (Foreseen& each : share) each.pixels.set_value(each.rasterise(each.size));
        }));
    }
}

void SpriteCache::EndFrame() {
    StartForeseen();
    for (auto& [key, entry] : entries) {
        if (!entry.jobs.empty()) Collect(entry, false);
    }
    // At 1920x1080 this is 66,355,200 bytes; at 640x480 the screens come to 9,830,400, so the
    // floor of 16,777,216 holds.
    const std::size_t budget = std::max(kBudgetFloor, screen.Area() * kBytesPerPixel * kBudgetScreens);
    if (bytes <= budget) return;

    std::map<std::int64_t, std::size_t> bytesByLastUse;
    for (const auto& [key, entry] : entries) {
        for (const Kept& kept : entry.sizes)
            bytesByLastUse[kept.lastUsed] += kept.sprite.size.Area() * kBytesPerPixel;
    }
    // Going well below the budget keeps this search rare. What is on the screen always stays.
    std::int64_t dropUpTo = -1;
    // Goes from the oldest frame on, dropping together all sprites last used in the same frame,
    // until bytes is at most three quarters of the budget.
    for (const auto& [lastUsed, size] : bytesByLastUse) {
        if (lastUsed == frame || bytes <= budget * 3 / 4) break;
        dropUpTo = lastUsed;
        bytes -= size;
    }
    for (auto& [key, entry] : entries) {
        std::erase_if(entry.sizes, [dropUpTo](const Kept& kept) { return kept.lastUsed <= dropUpTo; });
    }
    // An entry with jobs must stay, or their pixels would be lost and running never lowered.
    std::erase_if(entries,
                  [](const auto& entry) { return entry.second.sizes.empty() && entry.second.jobs.empty(); });
}

void SpriteCache::Clear() {
    // Pointers from Get and Any end here with their textures. The entries' jobs go too, so no
    // Collect will count them down and running restarts at zero.
    entries.clear();
    bytes = 0;
    running = 0;
}

}  // namespace frostrow
