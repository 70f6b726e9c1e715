#include "scenes/level/level_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "meta/achievements/achievements_control.h"
#include "scenes/level/board.h"

namespace frostrow {

namespace {

// In the units of a page: the room for the controls at each side and for the HUD at the top.
constexpr float kSideMargin = 330;
constexpr float kTopMargin = 130;
constexpr float kBottomMargin = 16;
// In the same units: the smallest cell worth showing, and the cell of a maze that is followed instead.
constexpr float kSmallestCell = 56;
constexpr float kFollowedCell = 80;

// In cells: how far the last row's walls rise above the maze.
constexpr float kWallRise = 0.25f;

// Shows only beyond the land, on a screen of a very odd shape.
constexpr Color kBackground = Color::Hex(0x1d2b53);

// Sets the camera's size and bounds for the screen as it is now. A view that holds all of its bounds
// cannot move, which is what keeps a small maze still.
class MazeFraming final : public Component {
public:
    MazeFraming(Rect maze, Camera& camera, CameraController& controller)
        : maze(maze), camera(camera), controller(controller) {}

private:
    void Awake() override {
        Frame();
        SetPosition(controller->bounds->Centre());
    }
    void Update() override { Frame(); }
    void Frame();

    Rect maze;
    Ref<Camera> camera;
    Ref<CameraController> controller;
};

void MazeFraming::Frame() {
    const Vec2 screen = Screen::Size();
    const float pixelsPerUnit =
        std::min(screen.x / Canvas::kReferenceSize.x, screen.y / Canvas::kReferenceSize.y);
    const Vec2 room = screen / pixelsPerUnit - Vec2{2 * kSideMargin, kTopMargin + kBottomMargin};
    const float fitting = std::min(room.x / maze.Size().x, room.y / maze.Size().y);
    const float cell = fitting < kSmallestCell ? kFollowedCell : fitting;

    // A whole number of pixels to a cell keeps every tile equally sharp and the walls free of seams.
    const float pixelsPerCell = std::max(1.0f, std::floor(cell * pixelsPerUnit));
    const float cellsPerUnit = pixelsPerUnit / pixelsPerCell;
    camera->size = screen.y / pixelsPerCell / 2;
    controller->bounds = Rect{maze.min - Vec2{kSideMargin, kBottomMargin} * cellsPerUnit,
                              maze.max + Vec2{kSideMargin, kTopMargin} * cellsPerUnit};
    controller->offset = controller->bounds->Centre() - maze.Centre();
}

// In pixels: the smallest text of the marked objects that are active, by the size that its style asks for; 0
// when they show none.
float SmallestText(const std::vector<Ref<Object>>& marks) {
    std::optional<float> smallest;
    const auto visit = [&smallest](const auto& self, const Object& object) -> void {
        if (!object.IsActive()) return;
        if (const auto* label = object.Get<Label>(); label && !label->Text().empty()) {
            const float pixels =
                label->style.size * (Screen::SpaceOf(object) * object.ToWorld()).xAxis.Length();
            smallest = std::min(smallest.value_or(pixels), pixels);
        }
        for (const auto& child : object.ChildList()) self(self, *child);
    };
    for (const Ref<Object>& mark : marks) {
        if (mark && mark->IsActiveInHierarchy()) visit(visit, *mark);
    }
    return smallest.value_or(0);
}

// Moves the cards of unlocked achievements, while a level is played, to where they hide neither the maze nor
// the HUD: as large as they may be there, narrower if need be, with their words as large as the HUD's
// smallest text unless no such room is left, and as near as can be to the middle of the bottom edge, where
// the rest of the game shows them. They go back when the level ends, or when there is no such room.
class NoticeSpot final : public Component {
public:
    explicit NoticeSpot(Rect maze) : maze(maze) {}

private:
    // In the units of a page.
    static constexpr float kMargin = 8;
    static constexpr float kSmallestScale = 0.55f;
    static constexpr float kScaleStep = 0.05f;
    static constexpr float kNarrowest = 280;
    static constexpr float kWidthStep = 40;
    // In pixels.
    static constexpr float kSearchStep = 16;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { GoBack(); }
    // Of cards of that size in their units, whose words are of that size.
    void Place(Vec2 card, float words, std::vector<Rect> taken);
    void FitCards();
    std::optional<Vec2> FreeSpot(Vec2 card, const std::vector<Rect>& taken) const;
    void GoBack();

    Rect maze;
    Ref<Object> grid;
    std::vector<Ref<Object>> marks;
    Vec2 homePosition;
    Vec2 homeScale;
    // As the popups' template makes them, and while they are placed.
    float cardWidth = 0;
    std::optional<float> width;
    // What the cards were placed for, while they show: the screen, the height of their stack and the HUD. A
    // maze that the camera follows moves all the time, and is not waited for.
    struct PlacedFor {
        Vec2 screen;
        float stacked = 0;
        std::vector<Rect> hud;
        bool operator==(const PlacedFor&) const = default;
    };
    std::optional<PlacedFor> placedFor;
};

void NoticeSpot::Start() {
    const auto* registry = Find<Merita::AchievementsControl>();
    if (!registry || !registry->achievementsGrid) return;
    grid = registry->achievementsGrid;
    homePosition = grid->LocalPosition();
    homeScale = grid->Scale();
    marks = FindHudMarks();
}

void NoticeSpot::LateUpdate() {
    if (!grid) return;
    const auto& cards = grid->ChildList();
    const auto shown = std::ranges::find_if(cards, [](const auto& card) { return card->IsActive(); });
    if (shown == cards.end()) {
        placedFor.reset();
        return;
    }
    // Cards that come together stand on each other, and all of them must keep clear.
    const float stacked = grid->Get<Merita::RowLayout>()->Extent().y;
    // A part of the HUD may move by a fraction of a pixel in every frame, as the arrow under the fruit bobs:
    // the cards keep clear of whole pixels, and are placed again only when the HUD takes or leaves one.
    std::vector<Rect> hud = HudBoxes(marks);
    for (Rect& box : hud)
        box = {{std::floor(box.min.x), std::floor(box.min.y)}, {std::ceil(box.max.x), std::ceil(box.max.y)}};
    PlacedFor now{Screen::Size(), stacked, std::move(hud)};
    if (placedFor != now) {
        placedFor = std::move(now);
        const auto* view = (*shown)->Get<Merita::AchievementDataObject>();
        Place({(*shown)->Size().x, stacked}, view && view->header ? view->header->style.size : 0,
              placedFor->hud);
    }
    FitCards();
}

void NoticeSpot::FitCards() {
    if (!width) return;
    grid->size.x = *width;
    for (const auto& card : grid->ChildList()) card->size.x = *width;
}

void NoticeSpot::Place(Vec2 card, float words, std::vector<Rect> taken) {
    const Camera* camera = Camera::Main();
    if (!camera) return GoBack();
    taken.push_back(camera->ToScreen().Apply(maze));
    const float pixelsPerUnit = Screen::SpaceOf(*grid).xAxis.x;
    if (!width) cardWidth = card.x;
    // Their words are no smaller than the HUD's smallest: the cards grow to that where need be, and become
    // narrower first. Only where no card that narrow has room do they, and their words, shrink.
    const float legible = words > 0 ? SmallestText(marks) / (words * pixelsPerUnit) : 0;
    for (float scale = std::max(homeScale.x, legible); scale >= kSmallestScale; scale -= kScaleStep) {
        for (float narrower = cardWidth; narrower >= kNarrowest; narrower -= kWidthStep) {
            const Vec2 pixels = (Vec2{narrower, card.y} * scale + Vec2{kMargin, kMargin} * 2) * pixelsPerUnit;
            const std::optional<Vec2> foot = FreeSpot(pixels, taken);
            if (!foot) continue;
            width = narrower;
            grid->SetScale(scale);
            grid->SetPosition(Screen::PositionAt(*foot - Vec2{0, kMargin * pixelsPerUnit}, *grid));
            return;
        }
    }
    GoBack();
}

// The middle of the lower edge of the free box of that size nearest to the middle of the screen's, among
// those whose lower edges lie on a grid of kSearchStep pixels. A taken box blocks one run of the grid's
// columns in every row that it reaches, so a row is searched run by run: of the columns that are free between
// two runs, only the one or two nearest to the middle can be nearest, and of those the first that is nearest
// wins, as it would spot by spot.
std::optional<Vec2> NoticeSpot::FreeSpot(Vec2 card, const std::vector<Rect>& taken) const {
    const Vec2 screen = Screen::Size();
    const Vec2 preferred{screen.x / 2, screen.y};
    std::vector<float> columns;
    for (float x = card.x / 2; x <= screen.x - card.x / 2; x += kSearchStep) columns.push_back(x);
    // A taken box, and the columns [first, last) where a card overlaps it in the rows that it reaches.
    struct Blocking {
        Rect taken;
        std::ptrdiff_t first;
        std::ptrdiff_t last;
    };
    std::vector<Blocking> blocking;
    for (const Rect& other : taken) {
        const auto first =
            std::ranges::partition_point(columns, [&](float x) { return !(other.min.x < x + card.x / 2); });
        const auto last =
            std::ranges::partition_point(columns, [&](float x) { return x - card.x / 2 < other.max.x; });
        if (first < last) blocking.push_back({other, first - columns.begin(), last - columns.begin()});
    }

    std::optional<Vec2> best;
    const auto consider = [&](Vec2 spot) {
        if (!best || Distance(spot, preferred) < Distance(*best, preferred)) best = spot;
    };
    const auto middle =
        std::ranges::partition_point(columns, [&](float x) { return x < preferred.x; }) - columns.begin();
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> blocked;
    for (float y = card.y; y <= screen.y; y += kSearchStep) {
        blocked.clear();
        for (const Blocking& taker : blocking) {
            if (taker.taken.min.y < y && y - card.y < taker.taken.max.y)
                blocked.emplace_back(taker.first, taker.last);
        }
        std::ranges::sort(blocked);
        blocked.emplace_back(std::ssize(columns), std::ssize(columns));
        std::ptrdiff_t free = 0;
        for (const auto& [first, last] : blocked) {
            if (free < first) {
                // The free columns [free, first): the last left of the middle and the first right of it.
                const std::ptrdiff_t right = std::clamp(middle, free, first);
                if (right > free) consider({columns[right - 1], y});
                if (right < first) consider({columns[right], y});
            }
            free = std::max(free, last);
        }
    }
    return best;
}

void NoticeSpot::GoBack() {
    if (!grid) return;
    if (width) {
        grid->size.x = cardWidth;
        for (const auto& card : grid->ChildList()) card->size.x = cardWidth;
    }
    width.reset();
    grid->SetLocalPosition(homePosition);
    grid->SetScale(homeScale);
}

}  // namespace

CameraController& BuildLevelCamera(const LevelData& level) {
    Object& object = Object::Create("Main Camera");
    Camera& camera = object.Add<Camera>();
    camera.background = kBackground;
    // Fruit, effects, notices and the HUD's stars come and go in play; none of them holds a frame up.
    camera.patient = true;
    auto& controller = object.Add<CameraController>();

    Rect maze = level.Bounds();
    maze.max.y += kWallRise;
    object.Add<MazeFraming>(maze, camera, controller);
    object.Add<NoticeSpot>(maze);
    return controller;
}

}  // namespace frostrow
