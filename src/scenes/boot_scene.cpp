/*
 * Sets up the first scene, in which a gate over a plain backdrop decides whether the game goes on.
 */
#include "scenes/boot_scene.h"

#include "core/data/game_data.h"
#include "engine/ports/settings.h"
#include "engine/scene/runtime.h"
#include "scenes/kit/kit.h"
#include "scenes/lasting/lasting_objects.h"
#include "services/facade/a_player_filter.h"

namespace frostrow {

void BuildBootScene() {
    GameData::MendBalances();
    Object& canvas = Kit::AddCanvas("Boot");
    Kit::AddBackdrop(canvas, "backdrop/night");

    auto& gate = canvas.Add<Velkor::APlayerFilter>();
    gate.IPSite = Use<Settings>().Text("gate.geolocation");
    // Handed over, not called: nothing lasting is built until the gate runs it.
    gate.onAdmitted = BuildLastingObjects;
}

}  // namespace frostrow
