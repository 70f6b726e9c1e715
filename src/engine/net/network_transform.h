#pragma once

#include <deque>

#include "engine/net/remote.h"

namespace frostrow {

// Makes the other device's copy of an object retrace the path of the copy that moves it, a moment
// later and without cutting corners. The synchronised position wins over any other movement there.
class NetworkTransform final : public NetworkBehaviour {
public:
    enum class MovedBy { Server, Owner };

    MovedBy movedBy = MovedBy::Server;

protected:
    void OnStartClient() override;
    void OnNetworkFrame() override;

private:
    static constexpr std::string_view kClass = "NetworkTransform";

    // A straight piece of the path. One that takes no time is a jump.
    struct Leg {
        Vec2 end;
        float seconds = 0;
    };

    bool MovesHere() const;
    void Record();
    void FinishLeg();
    void SendLeg(Vec2 end, int milliseconds);
    bool IsSoundLeg(Vec2 end, int milliseconds) const;
    void OnLeg(Vec2 end, int milliseconds);
    void Replay();

    Rpc<Vec2, int> RpcLeg{this, kClass, "RpcLeg", &NetworkTransform::OnLeg, &NetworkTransform::IsSoundLeg};
    Cmd<Vec2, int> CmdLeg{this, kClass, "CmdLeg", RpcLeg};

    // As last recorded, or as last replayed.
    Vec2 position;
    Vec2 heading;
    float unsentSeconds = 0;
    std::deque<Leg> legs;
    float holdSeconds = 0;
};

}  // namespace frostrow
