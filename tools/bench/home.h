#pragma once

#include "drive/drive.h"

namespace frostrow {

// Brings the selected device, new, to its home screen as a guest who has seen the tutorial.
void GoHome(Drive& drive);

}  // namespace frostrow
