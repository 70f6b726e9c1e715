#pragma once

namespace frostrow {

void BuildSplashScene();

}  // namespace frostrow
