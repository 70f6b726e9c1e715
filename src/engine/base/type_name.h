#pragma once

#include <string>
#include <typeinfo>

namespace frostrow {

// "GameTool.AudioManager" for frostrow::GameTool::AudioManager.
std::string FullTypeName(const std::type_info& type);
// "AudioManager" for the same.
std::string ShortTypeName(const std::type_info& type);

}  // namespace frostrow
