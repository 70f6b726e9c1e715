#pragma once

#include <string>

#include "engine/path/follower.h"
#include "engine/render/image.h"

// The parts of a trap course, for a scene named "Game", and two helpers for path-finding enemies. No
// shipped scene places them.
namespace frostrow {

// The course's director.
class GameManager final : public Component {
public:
    // The last one that woke, or null.
    static GameManager* instance();

    // Loads "Game" after that many seconds.
    void RestartGame(float delay);
    void PlayShootingSfx() const;

    std::string shootClip;

private:
    void Awake() override;
};

// Takes whatever touches it, and has the course start again.
class Goal final : public Component {
public:
    std::string clip;

private:
    void OnTriggerEnter(Collider& other) override;
};

// Kills the player that it hits, and breaks on anything else.
class Hazard final : public Component {
public:
    Template bloodSpray;
    // The picture of its Image after a kill.
    std::string hitSprite;

private:
    void Start() override;
    void OnCollisionEnter(Collider& other) override;

    void SprayBlood(float delay, Vec2 position, Object& victim) const;
};

// Fires a shot the way that it is turned, again and again.
class ShootingTrap final : public Component {
public:
    Template shot;
    // In seconds. The start delay adds to the first interval only.
    float shootStartDelay = 0.1f;
    float shootInterval = 2;
    float destroyItemDelay = 3;

private:
    void Start() override { StartSequence(ShootObject(shootInterval)); }
    Sequence ShootObject(float delay);
};

// Flies toward its own right.
class Projectile final : public Component {
public:
    float speed = 5;

private:
    void Update() override;
};

class RotationScript final : public Component {
public:
    // Draws its rate at the start, from rotationsPerMinute up to rotationsPerMinuteMax.
    bool randomRotationEnabled = false;
    bool rotationEnabled = false;
    // In degrees a second, whatever the names say.
    float rotationsPerMinute = 0;
    float rotationsPerMinuteMax = 0;

private:
    void Start() override;
    void Update() override;
};

// Marks a stop of a patrol.
class PatrolWaypoint final : public Component {
public:
    float StopProbability = 0.5f;
    float StopDuration = 3;
    float StopDurationVariation = 2;
};

class EnemyAI final : public Component {
public:
    // Once started, has the path graph look under this object's collider every second.
    Sequence DespawIce();
};

// For an object with a Follower.
class EnemyRandom final : public Component {
public:
    Vec2 PickRandomPoint() const;
    // Sends it to a random point, and holds moveRandom for six seconds.
    Sequence RandomMove();

    float radius = 20;
    bool moveRandom = false;
};

}  // namespace frostrow
