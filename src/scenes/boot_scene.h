#pragma once

namespace frostrow {

// The region gate. Only a device that passes it gets the lasting objects and goes on to the splash.
void BuildBootScene();

}  // namespace frostrow
