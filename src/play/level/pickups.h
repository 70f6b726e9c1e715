#pragma once

#include <string>

#include "engine/physics/collider.h"

// What lies about in the mazes of both level engines. Each is local to its device.
namespace frostrow {

// Something that a player takes by touching it.
class Pickup : public Component {
protected:
    virtual void Collect() = 0;

private:
    void OnTriggerEnter(Collider& other) final;
};

// One that this device is offered once in each level.
class OncePerLevelPickup : public Pickup {
protected:
    // The flag's key is `prefix` and the scene's name.
    explicit OncePerLevelPickup(std::string prefix) : prefix(std::move(prefix)) {}

    void MarkTaken() const;

private:
    void Awake() final;

    std::string prefix;
};

// A key to the chest room.
class ColectKey final : public OncePerLevelPickup {
public:
    static constexpr int kMostKeys = 3;

    ColectKey() : OncePerLevelPickup("key") {}

    void CollectKey();

private:
    void Collect() override;
};

// A shield or a speed item for the stock.
class CollectSkill final : public OncePerLevelPickup {
public:
    explicit CollectSkill(bool isShield)
        : OncePerLevelPickup(isShield ? "shield" : "speed"), isShield(isShield) {}

    void Collect() override;

    const bool isShield;
};

// An item of a networked level that is offered for a video, and used at once if it can be.
class ColectIteamAd final : public Pickup {
public:
    enum class TypeIteam { Speed, Shield, Magnet };

    explicit ColectIteamAd(TypeIteam typeIteam) : typeIteam(typeIteam) {}

    // Static, because the pickup is long gone when its video ends.
    static void UseNow(TypeIteam type);
    // Puts the item into the stock without a video.
    void NotUseNow();

    const TypeIteam typeIteam;

private:
    void Collect() override;
    static void UseShield();
    static void UseSpeed();
};

// A fire spot: harmless, but it melts the ice that is laid on it.
class FireIteam final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace frostrow
