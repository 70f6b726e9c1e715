#include "platform/draw/sprite_cache.h"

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
// Sharpening what already has a stand-in can wait, so it is spread over frames.
constexpr std::size_t kSharpenedPixelsPerFrame = std::size_t{256} * 256;
// A stand-in is neither blurred nor jagged within these factors.
constexpr float kMaxEnlargement = 1.3f;
constexpr float kMaxReduction = 2.5f;
// What is growing gets room to go on.
constexpr float kHeadroom = 1.5f;

// The factor by which a sprite must be enlarged to cover `wanted`.
float Enlargement(PixelSize sprite, PixelSize wanted) {
    const Vec2 from = sprite.ToVec2();
    const Vec2 to = wanted.ToVec2();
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
        return;
    }
    int visibleAtRight = 0;
    for (int y = 0; y < surface.h; ++y) {
        sprite.opaque = sprite.opaque && std::ranges::min(row(y)) >= kSolid;
        visibleAtRight += row(y).back() >= kVisible;
    }
    const auto visibleAtBottom =
        std::ranges::count_if(row(surface.h - 1), [](Uint32 p) { return p >= kVisible; });
    sprite.abuts = visibleAtRight == surface.h || visibleAtBottom == surface.w;
}

}  // namespace

void SpriteCache::BeginFrame(PixelSize screenSize, bool stillFrame) {
    screen = screenSize;
    still = stillFrame;
    pixelsMadeThisFrame = 0;
    ++frame;
}

const Sprite* SpriteCache::Get(std::string_view key, PixelSize size, const Rasterise& rasterise) {
    size = WithinLimits(size.ToVec2());
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Entry{}).first;
    Entry& entry = found->second;
    if (entry.sizes.empty()) return Add(entry, size, rasterise);

    Kept& nearest = *std::ranges::min_element(entry.sizes, {}, [size](const Kept& kept) {
        if (kept.sprite.size == size) return -1.0f;
        const float factor = Enlargement(kept.sprite.size, size);
        return factor > 1 ? (factor - 1) / (kMaxEnlargement - 1) : (1 / factor - 1) / (kMaxReduction - 1);
    });
    if (nearest.sprite.size != size) {
        if (still || HasSettled(entry, size)) return Add(entry, size, rasterise);
        const float factor = Enlargement(nearest.sprite.size, size);
        if (factor > kMaxEnlargement || factor < 1 / kMaxReduction) {
            const PixelSize roomy = WithinLimits(size.ToVec2() * kHeadroom);
            return Add(entry, roomy, rasterise);
        }
    }
    nearest.lastUsed = frame;
    return &nearest.sprite;
}

bool SpriteCache::HasSettled(Entry& entry, PixelSize size) const {
    std::erase_if(entry.wishes, [this](const Wish& wish) { return wish.last < frame - 1; });
    const auto wish = std::ranges::find(entry.wishes, size, &Wish::size);
    if (wish == entry.wishes.end()) {
        entry.wishes.push_back({size, frame, frame});
        return false;
    }
    wish->last = frame;
    return frame - wish->since >= kSettleFrames && pixelsMadeThisFrame < kSharpenedPixelsPerFrame;
}

PixelSize SpriteCache::WithinLimits(Vec2 size) const {
    const float screens = size.x * size.y / static_cast<float>(screen.Area());
    const float excess =
        std::max({1.0f, size.x / kMaxSide, size.y / kMaxSide, std::sqrt(screens / kMaxScreens)});
    return {std::max(1, RoundToInt(size.x / excess)), std::max(1, RoundToInt(size.y / excess))};
}

const Sprite* SpriteCache::Add(Entry& entry, PixelSize size, const Rasterise& rasterise) {
    const Surface surface = rasterise(size);
    if (!surface) return nullptr;

    Sprite sprite{.size = {surface->w, surface->h}};
    Classify(*surface, sprite);
    sprite.texture.reset(SDL_CreateTexture(&renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC,
                                           surface->w, surface->h));
    if (!sprite.texture) return nullptr;
    SDL_UpdateTexture(sprite.texture.get(), nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);

    ++rasterised;
    pixelsMadeThisFrame += sprite.size.Area();
    bytes += sprite.size.Area() * kBytesPerPixel;
    return &entry.sizes.emplace_back(Kept{std::move(sprite), frame}).sprite;
}

void SpriteCache::EndFrame() {
    const std::size_t budget = std::max(kBudgetFloor, screen.Area() * kBytesPerPixel * kBudgetScreens);
    if (bytes <= budget) return;

    std::map<std::int64_t, std::size_t> bytesByLastUse;
    for (const auto& [key, entry] : entries) {
        for (const Kept& kept : entry.sizes)
            bytesByLastUse[kept.lastUsed] += kept.sprite.size.Area() * kBytesPerPixel;
    }
    // Going well below the budget keeps this search rare. What is on the screen always stays.
    std::int64_t dropUpTo = -1;
    for (const auto& [lastUsed, size] : bytesByLastUse) {
        if (lastUsed == frame || bytes <= budget * 3 / 4) break;
        dropUpTo = lastUsed;
        bytes -= size;
    }
    for (auto& [key, entry] : entries) {
        std::erase_if(entry.sizes, [dropUpTo](const Kept& kept) { return kept.lastUsed <= dropUpTo; });
    }
    std::erase_if(entries, [](const auto& entry) { return entry.second.sizes.empty(); });
}

void SpriteCache::Clear() {
    entries.clear();
    bytes = 0;
}

}  // namespace frostrow
