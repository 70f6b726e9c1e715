#pragma once

#include "scenes/kit/kit.h"

// The words of the pages that sell, show and give things away.
namespace frostrow::Kit {

// Slowly turning rays with a glow, to stand behind a prize.
Object& AddRays(Node parent, Place place);
Object& AddCard(Node parent, Place place, Tone tone = Tone::Blue);
// A round green mark with a tick.
Object& AddTick(Node parent, Vec2 position, float size);
// The hero in that skin.
Rig& AddSkinFigure(Node parent, int skin, Vec2 position, float scale);
// A button whose reward costs a video.
Button& AddVideoButton(Node parent, const Caption& caption, Place place);
// The same for coins. LabelOf reaches the amount.
Button& AddCoinVideoButton(Node parent, Place place);

// Has it leap into view each time that it is switched on.
void LeapsIn(Node node);

}  // namespace frostrow::Kit
