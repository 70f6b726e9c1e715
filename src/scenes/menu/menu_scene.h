#pragma once

namespace frostrow {

void BuildMenuScene();

}  // namespace frostrow
