/*
 * Handles the taking of a star. A touch uses up the star and, in one-player mode, starts a flight
 * that Update moves on each frame until the HUD slot is reached; with two players the star
 * vanishes immediately and the server announces its id.
 */
#include "netplay/actors/star_collect.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "netplay/level/level_manager_of_level.h"
#include "play/rules/layers.h"

namespace frostrow::WLanKorvel {
namespace {

// A distance per frame, not per second: a slot 6 units away is reached in about 20 frames.
constexpr float kFlightPerFrame = 0.3f;

}  // namespace

void StarCollect::OnTriggerEnter(Collider& other) {
    if (!available || !other.HasTag(Tag::kPlayer)) return;
    // Cleared before anything else, so a second touch cannot count the star again.
    available = false;

    if (GameData::CheckPlayMode1Player()) {
        LevelManagerOfLevel::Instance().GetStar(id);
        TakeOff();
    } else {
        if (IsServer()) LevelManagerOfLevel::Instance().RpcGetStar(id);
        Vanish();
    }
    PlaySound("StarGet");
}

void StarCollect::Update() {
    if (!checkMove) return;
    const Vec2 slot = LevelManagerOfLevel::Instance().GetPosionStar();
    SetPosition(MoveTowards(Position(), slot, kFlightPerFrame));
    // The exact comparison relies on MoveTowards ending on the slot itself, not beyond it.
    if (Position() != slot) return;

    checkMove = false;
    LevelManagerOfLevel::Instance().ActicStar();
    Vanish();
}

void StarCollect::TakeOff() {
    Owner().Get<Collider>()->SetEnabled(false);
    imgStar->sortingOrder = Order::kFly;
    checkMove = true;
}

void StarCollect::Vanish() {
    Owner().SetActive(false);
    if (IsServer()) Owner().Destroy();
}

}  // namespace frostrow::WLanKorvel
