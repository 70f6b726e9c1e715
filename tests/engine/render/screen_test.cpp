#include "engine/render/screen.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using Screens = RuntimeTest;

TEST_F(Screens, APatientCameraShowsItsFirstFrameWholeAndOnlyThenLetsNewThingsComeLate) {
    Camera& calm = Object::Create("calm").Add<Camera>();
    EXPECT_FALSE(Screen::Draw().patient);
    EXPECT_FALSE(Screen::Draw().patient);

    Camera& busy = Object::Create("busy").Add<Camera>();
    busy.patient = true;
    EXPECT_FALSE(Screen::Draw().patient);
    EXPECT_TRUE(Screen::Draw().patient);

    // Back to the calm one and again to the busy one, whose view has to be shown whole again.
    calm.Owner().SetActive(false);
    calm.Owner().SetActive(true);
    EXPECT_FALSE(Screen::Draw().patient);
    busy.Owner().SetActive(false);
    busy.Owner().SetActive(true);
    EXPECT_FALSE(Screen::Draw().patient);
    EXPECT_TRUE(Screen::Draw().patient);
}

}  // namespace
}  // namespace frostrow
