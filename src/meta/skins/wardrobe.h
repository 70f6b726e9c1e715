#pragma once

// Which skin the character wears, and the trials of skins that the player does not own.
namespace frostrow::Wardrobe {

// A stored number that is no skin counts as 0.
int Worn();
// Wears an owned skin for good, which ends a trial.
void Wear(int skin);
// Wears the skin until EndTrial. However many trials follow each other, the owned skin is kept.
void BeginTrial(int skin);
void EndTrial();

void PlayVoice(int skin);

}  // namespace frostrow::Wardrobe
