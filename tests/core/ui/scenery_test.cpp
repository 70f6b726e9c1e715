/*
 * Resizes the screen, then adds a CanvasFollowDevice to a fresh object and checks the camera size
 * that results.
 */
#include "core/ui/scenery.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using CameraFitting = RuntimeTest;

TEST_F(CameraFitting, BlendsBetweenTheEntriesAroundTheScreensShape) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // At height 1000, width 1500 is shape 1.5, halfway from 10 to 20. Shape 3, the last entry
    // itself, and 0.9, below the first, leave the size at 1.
    for (const auto& [width, size] :
         {std::pair{1000.0f, 10.0f}, {1500, 15}, {2500, 25}, {3000, 1}, {900, 1}}) {
        camera.size = 1;
        Screen::SetSize({width, 1000});
        Object::Instantiate([](Object& object) {
            object.Add<CanvasFollowDevice>().Resolutions = {{1, 10}, {2, 20}, {3, 30}};
        });
        EXPECT_FLOAT_EQ(camera.size, size) << width;
    }
}

}  // namespace
}  // namespace frostrow
