#include "scenes/level/board.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "play/rules/layers.h"
#include "scenes/level/board_layout.h"

namespace frostrow {

namespace {

// A wall stands just behind whatever else is in its row.
constexpr float kWallSortBias = -0.05f;
// Keeps a wall's collider clear of whoever stands beside it.
constexpr Vec2 kColliderInset{0.1f, 0.1f};
// How far the blocked land reaches: farther than anything hops or probes from inside.
constexpr float kOutsideDepth = 4;

// In pixels: the box of the object and of all below it that is drawn, shown or not. The map of its canvas or
// of the world to pixels, and its own ToWorld(), come down from its parent, so that none of the objects
// below looks up through all of its parents again.
std::optional<Rect> DrawnBox(const Object& object, const Affine& space, const Affine& toWorld) {
    std::optional<Rect> box;
    if (object.Get<Visual>()) box = (space * toWorld).Apply(Rect::Around({}, object.Size()));
    for (const auto& child : object.ChildList()) {
        const std::optional<Rect> inner = DrawnBox(
            *child, child->Get<Canvas>() ? Screen::SpaceOf(*child) : space, toWorld * child->ToParent());
        if (!inner) continue;
        box = box ? Rect{{std::min(box->min.x, inner->min.x), std::min(box->min.y, inner->min.y)},
                         {std::max(box->max.x, inner->max.x), std::max(box->max.y, inner->max.y)}}
                  : *inner;
    }
    return box;
}

// The boxes of the HUD that the board's scenery keeps clear of. Every row of the board asks for them as it is
// drawn, so they are found once a frame, and again only for a screen of another size.
class HudShade final : public Component {
public:
    const std::vector<Rect>& Boxes() const {
        const std::pair now{Time::Frame(), Screen::Size()};
        if (foundFor != now) {
            foundFor = now;
            boxes = HudBoxes(marks);
        }
        return boxes;
    }

private:
    // The HUD is built after the board.
    void Start() override { marks = FindHudMarks(); }

    std::vector<Ref<Object>> marks;
    mutable std::optional<std::pair<std::uint64_t, Vec2>> foundFor;
    mutable std::vector<Rect> boxes;
};

// Draws many pieces for the cost of one object.
class PieceRenderer final : public Renderer {
public:
    // The pieces are placed from the board's corner, and the owner at `origin` from it.
    PieceRenderer(std::vector<BoardPiece> pieces, Vec2 origin, HudShade& shade)
        : pieces(std::move(pieces)), origin(origin), shade(shade) {}

    void Draw(const Brush& brush) const override {
        static const std::vector<Rect> kNone;
        const std::vector<Rect>& hud = shade ? shade->Boxes() : kNone;
        for (const BoardPiece& piece : pieces) {
            const Affine local{{BoardPiece::kPixel, 0}, {0, BoardPiece::kPixel}, piece.centre - origin};
            if (!brush.Shows(Rect::Around({}, BoardPiece::kLargest), local)) continue;
            if (piece.scenery && IsUnder(brush.ToScreen() * local, hud)) continue;
            brush.Picture({.picture = piece.picture, .fit = Fit::Natural}, {}, local);
        }
    }

private:
    static bool IsUnder(const Affine& toScreen, const std::vector<Rect>& hud) {
        const Rect box = toScreen.Apply(Rect::Around({}, BoardPiece::kLargestScenery));
        return std::ranges::any_of(hud, [box](Rect above) { return above.Overlaps(box); });
    }

    std::vector<BoardPiece> pieces;
    Vec2 origin;
    Ref<HudShade> shade;
};

void Block(Object& walls, Rect area) {
    walls.Add<Collider>(area.Size() - kColliderInset * 2, Collider::Kind::Scenery, area.Centre());
}

// One collider for each unbroken stretch of a row.
void BlockWalls(Object& walls, const LevelData& level) {
    constexpr Vec2 kHalfCell{0.5f, 0.5f};
    for (int row = 0; row < level.height; ++row) {
        for (int first = 0; first < level.width; ++first) {
            if (!level.IsWall(CellCentre(first, row))) continue;
            int last = first;
            while (last + 1 < level.width && level.IsWall(CellCentre(last + 1, row))) ++last;
            Block(walls, {CellCentre(first, row) - kHalfCell, CellCentre(last, row) + kHalfCell});
            first = last;
        }
    }
}

void BlockOutside(Object& walls, Rect maze) {
    constexpr Vec2 kDepth{kOutsideDepth, kOutsideDepth};
    const Rect all{maze.min - kDepth, maze.max + kDepth};
    Block(walls, {all.min, {all.max.x, maze.min.y}});
    Block(walls, {{all.min.x, maze.max.y}, all.max});
    Block(walls, {{all.min.x, maze.min.y}, {maze.min.x, maze.max.y}});
    Block(walls, {{maze.max.x, maze.min.y}, {all.max.x, maze.max.y}});
}

}  // namespace

std::vector<Ref<Object>> FindHudMarks() {
    std::vector<Ref<Object>> marks;
    for (const Object* root : RootObjects()) {
        for (KeepsSceneryClear* mark : root->GetAll<KeepsSceneryClear>()) marks.emplace_back(mark->Owner());
    }
    return marks;
}

std::vector<Rect> HudBoxes(const std::vector<Ref<Object>>& marks) {
    std::vector<Rect> boxes;
    for (const Ref<Object>& mark : marks) {
        if (!mark || !mark->IsActiveInHierarchy()) continue;
        if (const std::optional<Rect> box = DrawnBox(*mark, Screen::SpaceOf(*mark), mark->ToWorld()))
            boxes.push_back(*box);
    }
    return boxes;
}

Object& BuildBoard(const LevelData& level) {
    Object& board = BuildBoardPictures(level);
    Object& walls = board.AddChild("Walls");
    walls.layer = Layer::kWall;
    BlockWalls(walls, level);
    BlockOutside(walls, level.Bounds());
    return board;
}

Object& BuildBoardPictures(const LevelData& level) {
    BoardLayout layout(level);
    Object& board = Object::Create("Board");
    HudShade& shade = board.Add<HudShade>();
    board.Add<PieceRenderer>(std::move(layout.ground), Vec2{}, shade).sortingOrder = Order::kGround;

    int row = 0;
    for (std::vector<BoardPiece>& pieces : layout.rows) {
        const Vec2 origin = CellCentre(0, row++);
        auto& renderer = board.AddChild("Row", origin).Add<PieceRenderer>(std::move(pieces), origin, shade);
        renderer.sortingOrder = Order::kActor;
        renderer.sortBias = kWallSortBias;
    }
    return board;
}

}  // namespace frostrow
