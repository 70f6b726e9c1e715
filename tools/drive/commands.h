#pragma once

#include <string>

#include "drive/drive.h"

namespace frostrow {

// Carries out one line of docs/drive.md, and gives its answer as one line of JSON.
std::string RunCommand(Drive& drive, std::string_view line);

}  // namespace frostrow
