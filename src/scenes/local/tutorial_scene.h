#pragma once

namespace frostrow {

// The scene "level_0". If its level file cannot be loaded, it logs why and leads on to "Menu".
void BuildTutorialScene();

}  // namespace frostrow
