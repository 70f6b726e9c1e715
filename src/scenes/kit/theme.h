#pragma once

#include <string>

#include "engine/ui/label.h"

// The one look that every page shares.
namespace frostrow::Kit {

// Green goes on, gold spends or rewards, purple shows a video, red leaves or closes, blue is all else.
enum class Tone { Green, Blue, Gold, Red, Purple, Grey };

// "ui/button" and Green give "ui/button@green".
std::string Toned(std::string_view picture, Tone tone);
// A colour of assets/art/palette.toml.
Color Colour(std::string_view name);

// White with a navy outline: for titles, buttons and whatever stands on a picture.
TextStyle Outlined(float size, Align align = Align::Centre);
// Navy: for names and numbers on a panel.
TextStyle Ink(float size, Align align = Align::Centre);
// Softer, and wrapping: for sentences on a panel.
TextStyle Prose(float size = 38, Align align = Align::Centre);

}  // namespace frostrow::Kit
