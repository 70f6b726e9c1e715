/*
 * Paints a draw list from back to front, taking the pixels of pictures and texts from a sprite
 * cache. Paint first finds what is hidden, going from front to back, then draws the rest in order,
 * and asks for the sprites of hidden and coming items in advance. Prepare starts sprites on other
 * threads from its arguments alone, and Adopt hands them to the cache; Prepare, Foresee and Draw
 * all go through SpriteOf, so their keys agree. The members screen, clip, visible and still are
 * set during Paint and describe the frame being drawn.
 */
#include "platform/draw/painter.h"

#include <bit>

#include <fmt/format.h>

#include "platform/draw/occlusion.h"
#include "platform/draw/quad.h"

namespace frostrow {

namespace {

// Counters and clocks make new texts without end; laying one out again is cheap.
constexpr std::size_t kMaxLayouts = 1024;
// Veils are tiled with it.
constexpr PixelSize kPlainTile{256, 256};

// A 100 by 50 picture in a 200 by 200 box has scales 2 and 4: Inside takes 2 and gives 200 by 100,
// Cover takes 4 and gives 400 by 200. A sliced picture takes the whole box under Inside, as its
// middle can stretch. Without artwork the item is a plain colour and fills its box.
Vec2 FittedSize(const PictureDraw& picture, const Artwork* artwork) {
    if (!artwork) return picture.box;
    const Vec2 natural = artwork->Size();
    const Vec2 scale{picture.box.x / natural.x, picture.box.y / natural.y};
    switch (picture.fit) {
        case Fit::Inside: return artwork->IsSliced() ? picture.box : natural * std::min(scale.x, scale.y);
        case Fit::Cover: return natural * std::max(scale.x, scale.y);
        case Fit::Natural: return natural;
        case Fit::Stretch: break;
    }
    return picture.box;
}

// The first argument of Lerp is the edge that stays put: a box from 10 to 30 filled by 0.25 ends
// at 15 rightward, and starts at 25 leftward. Clockwise leaves the box whole, because DrawSector
// is given the fill itself.
Rect FilledPart(Rect box, const PictureDraw& picture) {
    const float fill = std::min(picture.fill, 1.0f);
    switch (picture.fillMode) {
        case FillMode::Rightward: box.max.x = Lerp(box.min.x, box.max.x, fill); break;
        case FillMode::Leftward: box.min.x = Lerp(box.max.x, box.min.x, fill); break;
        case FillMode::Upward: box.max.y = Lerp(box.min.y, box.max.y, fill); break;
        case FillMode::Clockwise: break;
    }
    return box;
}

// A picture filled clockwise and not yet whole: it is drawn as a fan of triangles.
bool IsSector(const PictureDraw& picture) {
    return picture.fillMode == FillMode::Clockwise && picture.fill < 1;
}

// False too for a transform that holds no numbers.
bool CanBeSeen(const Quad& quad, Rect visible) {
    constexpr float kThinnest = 0.25f;
    const Vec2 size = quad.whole.Size();
    return size.x * quad.toScreen.xAxis.Length() > kThinnest &&
           size.y * quad.toScreen.yAxis.Length() > kThinnest &&
           quad.toScreen.Apply(quad.shown).Overlaps(visible);
}

// The cast needs the four one-byte channels to fill 32 bits exactly. The number serves only as a
// key, so the order of its bytes does not matter.
std::uint32_t KeyOf(Color color) { return std::bit_cast<std::uint32_t>(ToSdl(color)); }

// whole is where the entire sprite lies, and shown is the part that may appear. Under Cover the
// sprite spills over its box, so the fill is measured on the box.
Quad QuadOf(const DrawItem& item, const PictureDraw& picture, Vec2 size) {
    const Rect whole = Rect::Around({}, size);
    const Rect cut = picture.fit == Fit::Cover ? Rect::Around({}, picture.box) : whole;
    return {item.toScreen, whole, FilledPart(cut, picture), item.tint};
}

// A sliced picture is another picture in every box.
std::string SpriteKey(const PictureDraw& picture, const Artwork& artwork, Vec2 size) {
    if (!artwork.IsSliced()) return std::string(picture.picture);
    // Sizes are rounded to whole units, so boxes 100.2 and 100.4 wide share a sprite.
    return fmt::format("{} {:.0f} {:.0f}", picture.picture, size.x, size.y);
}

// Safe to run on another thread.
SpriteCache::Rasterise Rasteriser(const Artwork& artwork, Vec2 size) {
    // The artwork is held by reference and must outlive every job made from it; the size is
    // copied.
    return [&artwork, size](PixelSize pixels) { return artwork.Rasterise(size, pixels); };
}

// After a quarter turn the x axis runs up or down the screen and the y axis sideways, so each has
// almost nothing left of its own direction. The tolerance is a share of the axis's length, which
// makes the test independent of scale.
bool IsQuarterTurn(const Affine& toScreen) {
    constexpr float kStraight = 1e-4f;
    return std::abs(toScreen.xAxis.x) <= kStraight * toScreen.xAxis.Length() &&
           std::abs(toScreen.yAxis.y) <= kStraight * toScreen.yAxis.Length();
}

// A picture's sprite: its key, where it lies, and how it is made.
struct PictureSprite {
    std::string key;
    Quad quad;
    SpriteCache::Rasterise rasterise;
};

// The software renderer turns a picture anew in every frame, so a quarter turn, as of an arrow, is made
// into the sprite, which is then drawn upright.
PictureSprite SpriteOf(const DrawItem& item, const PictureDraw& picture, const Artwork& artwork, Vec2 size) {
    PictureSprite sprite{SpriteKey(picture, artwork, size), QuadOf(item, picture, size),
                         Rasteriser(artwork, size)};
    if (IsSector(picture) || !IsQuarterTurn(item.toScreen)) return sprite;
    // Turned back a quarter, the item's space is upright, and what it shows is turned the other way. Of the
    // two ways, the one that is not upside down needs no mirroring.
    constexpr Affine kAnticlockwise{{0, 1}, {-1, 0}};
    constexpr Affine kClockwise{{0, -1}, {1, 0}};
    const Quad& quad = sprite.quad;
    // An item turned right has x axis (0, 1) and y axis (1, 0) on a screen whose rows run down.
    // Then back has x axis (1, 0) and y axis (0, -1), which is upright, so clockwise is true.
    // Turned left, the signs flip, back is upside down, and the other turn is taken.
    const Affine back = quad.toScreen * kAnticlockwise;
    const bool clockwise = !(back.xAxis.x < 0 && back.yAxis.y > 0);
    const Affine& turn = clockwise ? kAnticlockwise : kClockwise;
    const Affine& unturn = clockwise ? kClockwise : kAnticlockwise;
    // The turn and its inverse cancel, so the quad still covers the same pixels; only the sprite's
    // own axes change.
    sprite.quad = {quad.toScreen * turn, unturn.Apply(quad.whole), unturn.Apply(quad.shown), quad.tint};
    // The same picture may also be shown upright, so the turned sprite needs a key of its own.
    sprite.key += clockwise ? " turned right" : " turned left";
    sprite.rasterise = [upright = std::move(sprite.rasterise), clockwise](PixelSize pixels) {
        // The sides are swapped before the turn, which swaps them back: a sprite 40 wide and 100
        // high starts as a picture 100 wide and 40 high.
        return TurnedAQuarter(upright({pixels.height, pixels.width}), clockwise);
    };
    return sprite;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, PictureLibrary& pictures, const std::filesystem::path& font)
    : renderer(renderer), pictures(pictures), typeface(font), sprites(renderer) {}

// Follows the same steps as Draw up to the choice of sprite. The returned jobs may still be
// running, as their pixels are futures.
std::vector<SpriteJob> Painter::Prepare(PictureLibrary& pictures, const DrawList& list, PixelSize screen) {
    std::vector<SpriteJob> jobs;
    for (const DrawItem& item : list.items) {
        const auto* picture = std::get_if<PictureDraw>(&item.content);
        const Artwork* artwork =
            picture && !picture->picture.empty() ? pictures.Find(picture->picture) : nullptr;
        if (!artwork || picture->fill <= 0 || ToSdl(item.tint).a == 0) continue;

        const PictureSprite sprite = SpriteOf(item, *picture, *artwork, FittedSize(*picture, artwork));
        const Rect all{{}, screen.ToVec2()};
        if (!CanBeSeen(sprite.quad, item.clip ? all.Intersection(*item.clip) : all)) continue;
        SpriteJob job{sprite.key, SpriteCache::WithinLimits(sprite.quad.SpriteSize().ToVec2(), screen)};
        // Compared after the limits are applied, so two requests reduced to one size make one job,
        // while the same key at another size is a job of its own.
        if (std::ranges::any_of(jobs, [&job](const SpriteJob& other) {
                return other.key == job.key && other.size == job.size;
            }))
            continue;
        job.pixels = std::async(std::launch::async, sprite.rasterise, job.size);
        jobs.push_back(std::move(job));
    }
    return jobs;
}

void Painter::Adopt(std::vector<SpriteJob> jobs) {
    for (SpriteJob& job : jobs) sprites.Adopt(std::move(job));
}

void Painter::Paint(const DrawList& list, Mode mode) {
    // The size must be read first, since BeginFrame, SetClip and Hidden all work from it.
    SDL_GetRendererOutputSize(&renderer, &screen.width, &screen.height);
    still = mode == Mode::Still;
    using Pace = SpriteCache::Pace;
    sprites.BeginFrame(screen, still ? Pace::Still : list.patient ? Pace::Playing : Pace::Moving);
    // Drops the clip that the former frame's last item left in the renderer, and works out visible
    // for this screen size.
    SetClip(std::nullopt);

    const SDL_Color background = ToSdl(list.background);
    SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    const std::vector<bool> hidden = Hidden(list);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        // What is hidden now may show soon, as the wipe slides away.
        if (hidden[i]) {
            Foresee(item);
            continue;
        }
        // Neighbours with the same clip set it once. This must come before the test of visible,
        // which SetClip recomputes.
        if (item.clip != clip) SetClip(item.clip);
        if (ToSdl(item.tint).a == 0 || visible.Size().x < 1 || visible.Size().y < 1) continue;
        std::visit([&](const auto& content) { Draw(item, content); }, item.content);
    }
    // SDL may hold drawing commands in a queue; they are sent on before the cache is asked for
    // more sprites.
    SDL_RenderFlush(&renderer);
    for (const DrawItem& item : list.ahead) Foresee(item);
    sprites.EndFrame();
}

// Only pictures are hidden or hide: texts and meshes are few and small.
std::vector<bool> Painter::Hidden(const DrawList& list) {
    std::vector<bool> hidden(list.items.size());
    Occluders occluders(screen);
    // Going from the front, occluders holds only boxes that are drawn after the item under test.
    // The index is compared before it is lowered, so an unsigned one can stop at 0.
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        const auto* picture = std::get_if<PictureDraw>(&item.content);
        const Artwork* artwork =
            picture && !picture->picture.empty() ? pictures.Find(picture->picture) : nullptr;
        // An empty name means a plain colour, which can hide things; a name without artwork draws
        // nothing, so it cannot.
        if (!picture || (!artwork && !picture->picture.empty())) continue;

        const Vec2 size = FittedSize(*picture, artwork);
        const Quad quad = QuadOf(item, *picture, size);
        const Rect onScreen = quad.toScreen.Apply(quad.shown);
        const auto clipped = [&item](Rect box) { return item.clip ? box.Intersection(*item.clip) : box; };
        // A sprite is up to a pixel larger than its box, and one that stands in for another size may be
        // solid a row short.
        constexpr Vec2 kMargin{2, 2};
        // The margin widens what may be hidden and narrows what hides: where no clip cuts in, an
        // item from 10 to 50 needs a solid box reaching at least from 6 to 54.
        hidden[i] = occluders.Hide(clipped({onScreen.min - kMargin, onScreen.max + kMargin}));

        const bool upright = item.toScreen.xAxis.y == 0 && item.toScreen.yAxis.x == 0;
        // A turned item can be hidden but does not hide, since it need not fill its upright box on
        // the screen. A hidden one adds nothing, because a box already kept covers it.
        if (hidden[i] || !upright || IsSector(*picture) || ToSdl(item.tint).a < SDL_ALPHA_OPAQUE) continue;
        std::optional<Rect> solid = quad.shown;
        if (artwork) {
            // Asks only for what the cache already holds, so a picture whose sprite is not made
            // yet hides nothing in this frame.
            const Sprite* sprite = sprites.Any(SpriteKey(*picture, *artwork, size));
            solid = sprite ? SolidPart(*sprite, quad.whole) : std::nullopt;
        }
        if (!solid) continue;
        // The fill or the Cover fit may cut solid rows away, so only those within shown count.
        const Rect solidOnScreen = quad.toScreen.Apply(solid->Intersection(quad.shown));
        occluders.Add(clipped({solidOnScreen.min + kMargin, solidOnScreen.max - kMargin}));
    }
    return hidden;
}

void Painter::SetClip(const std::optional<Rect>& rect) {
    clip = rect;
    visible = {{}, screen.ToVec2()};
    if (clip) visible = visible.Intersection(*clip);
    // visible keeps its fractions for the tests, while SDL gets whole pixels; a null pointer
    // switches its clipping off.
    const SDL_Rect pixels = SnapToPixels(visible);
    SDL_RenderSetClipRect(&renderer, clip ? &pixels : nullptr);
}

void Painter::Draw(const DrawItem& item, const PictureDraw& picture) {
    const Artwork* artwork = picture.picture.empty() ? nullptr : pictures.Find(picture.picture);
    if (picture.fill <= 0 || (!artwork && !picture.picture.empty())) return;

    const Vec2 size = FittedSize(picture, artwork);
    const bool sector = IsSector(picture);
    if (!artwork) {
        const Quad quad = QuadOf(item, picture, size);
        if (!CanBeSeen(quad, visible)) return;
        if (sector) return quad.DrawSector(renderer, nullptr, picture.fill);
        // Only a translucent colour needs a tile to blend; an opaque one is filled without a
        // sprite.
        return quad.Fill(renderer, ToSdl(item.tint).a < SDL_ALPHA_OPAQUE ? PlainSprite(item.tint) : nullptr);
    }

    const PictureSprite made = SpriteOf(item, picture, *artwork, size);
    if (!CanBeSeen(made.quad, visible)) return;
    const Sprite* sprite =
        sprites.Get(made.key, made.quad.SpriteSize(), made.rasterise, SpriteCache::Threads::Any);
    // Without a sprite the item is left out of this frame.
    if (!sprite) return;
    if (sector) return made.quad.DrawSector(renderer, sprite, picture.fill);
    made.quad.Draw(renderer, *sprite, visible);
}

// The key, size and rasteriser must equal those in Draw, or the sprite made in advance would not
// be found. Unlike Draw, it does not ask whether the item is on the screen.
void Painter::Foresee(const DrawItem& item) {
    const auto* picture = std::get_if<PictureDraw>(&item.content);
    const Artwork* artwork = picture && !picture->picture.empty() ? pictures.Find(picture->picture) : nullptr;
    if (!artwork || picture->fill <= 0) return;
    const PictureSprite sprite = SpriteOf(item, *picture, *artwork, FittedSize(*picture, artwork));
    sprites.Foresee(sprite.key, sprite.quad.SpriteSize(), sprite.rasterise);
}

void Painter::Draw(const DrawItem& item, const TextDraw& text) {
    if (text.text.empty() || text.fontSize <= 0) return;
    // Holds what the layout depends on and leaves the colours out, so one layout serves a text in
    // every colour.
    std::string key =
        fmt::format("{:.0f} {:.0f} {:.1f} {:.1f} {}{:d}{:d} {}", text.box.x, text.box.y, text.fontSize,
                    text.outlineWidth, static_cast<int>(text.align), text.wrap, text.rich, text.text);
    const TextLayout& layout = LayoutOf(text, key);

    // The colours are part of the sprite, but fading is not.
    const Color color = item.tint.WithAlpha(1);
    const Quad quad{item.toScreen, layout.bounds, layout.bounds, Color().WithAlpha(item.tint.a)};
    if (!CanBeSeen(quad, visible)) return;
    // Added only after LayoutOf has used the shorter key: from here on, key names a sprite and not
    // a layout.
    key += fmt::format(" {:x} {:x}", KeyOf(color), KeyOf(text.outline));
    const auto rasteriser = [this, color, outline = text.outline](const TextLayout& laid) {
        // The layout is copied, because the pixels may be made on another thread after the maps
        // have been cleared. The typeface is reached through this, so the painter must outlast the
        // job.
        return [this, laid, color, outline](PixelSize pixels) {
            return typeface.Rasterise(laid, color, outline, pixels);
        };
    };

    // A score that changes shows its former value until the new one is made on another thread.
    if (shownTexts.size() >= kMaxLayouts) shownTexts.clear();
    // A text is known by its position, box and font size and not by its words, so a score that
    // goes from 9 to 10 keeps its place.
    const std::string place = fmt::format("{:.0f} {:.0f} {:.0f} {:.0f} {:.1f}", item.toScreen.origin.x,
                                          item.toScreen.origin.y, text.box.x, text.box.y, text.fontSize);
    // Looked up after the clearing above, which would leave an earlier iterator dangling.
    const auto shown = shownTexts.find(place);
    if (!still && shown != shownTexts.end() && shown->second.key != key && !sprites.Any(key) &&
        sprites.Any(shown->second.key)) {
        sprites.Foresee(key, quad.SpriteSize(), rasteriser(layout));
        // Uses the former layout's bounds, or the old text would be stretched to the new one's
        // size.
        const Quad former{item.toScreen, shown->second.layout.bounds, shown->second.layout.bounds, quad.tint};
        const Sprite* sprite = sprites.Get(shown->second.key, former.SpriteSize(),
                                           rasteriser(shown->second.layout), SpriteCache::Threads::Any);
        if (sprite) former.Draw(renderer, *sprite, visible);
        return;
    }
    // One that changes again before its former self was made, as a counter does, is made here and now,
    // or it would never show while it counts.
    const bool replaces = shown != shownTexts.end() && shown->second.key != key;
    const Sprite* sprite = sprites.Get(key, quad.SpriteSize(), rasteriser(layout),
                                       replaces ? SpriteCache::Threads::Mine : SpriteCache::Threads::Any);
    if (sprite) quad.Draw(renderer, *sprite, visible);
    // Written even when no sprite came back, so the entry names the text last asked for by this
    // path, which need not have been drawn.
    if (shown == shownTexts.end() || shown->second.key != key)
        shownTexts.insert_or_assign(place, ShownText{key, layout});
}

void Painter::Draw(const DrawItem& item, const MeshDraw& mesh) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const MeshDraw::Vertex& vertex : mesh.vertices) {
        const Vec2 pixel = item.toScreen.Apply(vertex.position);
        vertices.push_back({{pixel.x, pixel.y}, ToSdl(vertex.color * item.tint), {}});
    }
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    // Without an index list SDL takes the vertices three to a triangle, so a shared corner must be
    // listed once for each triangle. It expects pixels, so the transform is applied above.
    SDL_RenderGeometry(&renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Without an alpha channel, so that SDL blends it with its fastest blitter.
const Sprite* Painter::PlainSprite(Color color) {
    const SDL_Color rgb = ToSdl(color);
    // The alpha is taken out of the key, so one tile per colour serves every degree of fading.
    return sprites.Get(
        fmt::format("#{:06x}", KeyOf(color.WithAlpha(0))), kPlainTile, [rgb](PixelSize pixels) {
            Surface tile(
                SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGB888));
            if (tile) SDL_FillRect(tile.get(), nullptr, SDL_MapRGB(tile->format, rgb.r, rgb.g, rgb.b));
            return tile;
        });
}

const TextLayout& Painter::LayoutOf(const TextDraw& text, const std::string& key) {
    if (const auto found = layouts.find(key); found != layouts.end()) return found->second;
    // Clearing ends the life of references returned earlier, so a caller must not keep one across
    // another call. Draw asks once per text and copies what it keeps.
    if (layouts.size() >= kMaxLayouts) layouts.clear();
    return layouts.emplace(key, typeface.Lay(text)).first->second;
}

}  // namespace frostrow
