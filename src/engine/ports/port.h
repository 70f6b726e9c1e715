#pragma once

namespace frostrow {

// Something that a device offers. A runtime is given its ports with Runtime::Provide, and the game
// reaches them with Use<T>().
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;

    // Runs at the start of every frame. A port that answers later calls its callbacks from here.
    virtual void Poll() {}
};

}  // namespace frostrow
