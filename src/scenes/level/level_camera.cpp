#include "scenes/level/level_camera.h"

#include "engine/render/canvas.h"
#include "engine/render/screen.h"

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
    return controller;
}

}  // namespace frostrow
