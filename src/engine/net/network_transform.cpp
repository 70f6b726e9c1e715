#include "engine/net/network_transform.h"

#include <numeric>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

// A straight walk is reported this often; a turn or a stop at once.
constexpr float kLegSeconds = 0.05f;
constexpr int kLongestLegMilliseconds = 200;
// Nothing walks this far in one frame.
constexpr float kJumpDistance = 0.75f;
// A replay starts this late, so that uneven arrivals do not make it stutter.
constexpr float kCushionSeconds = 0.05f;
// With more than this waiting, as after a lost packet, the replay hurries.
constexpr float kBacklogSeconds = 0.2f;
constexpr float kHurry = 2;
// Under half a cell, so that even in a hurry the copy is seen in every cell on the way.
constexpr float kLongestStride = 0.45f;
constexpr std::size_t kMaxLegs = 256;

float Sign(float value) { return value == 0 ? 0 : std::copysign(1.0f, value); }

}  // namespace

void NetworkTransform::OnStartClient() { position = Position(); }

void NetworkTransform::OnNetworkFrame() {
    if (MovesHere()) {
        Record();
    } else {
        Replay();
    }
}

bool NetworkTransform::MovesHere() const { return movedBy == MovedBy::Owner ? HasAuthority() : IsServer(); }

void NetworkTransform::Record() {
    const Vec2 now = Position();
    const Vec2 step = now - position;
    const Vec2 direction{Sign(step.x), Sign(step.y)};
    const bool jumped = step.Length() > kJumpDistance;
    if (jumped || direction != heading) FinishLeg();
    heading = direction;
    position = now;

    if (jumped) {
        SendLeg(now, 0);
    } else if (step != Vec2{}) {
        unsentSeconds += Time::UnscaledDelta();
        if (unsentSeconds >= kLegSeconds) FinishLeg();
    }
}

void NetworkTransform::FinishLeg() {
    if (unsentSeconds == 0) return;
    const int milliseconds = static_cast<int>(std::lround(std::exchange(unsentSeconds, 0.0f) * 1000));
    SendLeg(position, std::clamp(milliseconds, 1, kLongestLegMilliseconds));
}

void NetworkTransform::SendLeg(Vec2 end, int milliseconds) {
    if (IsServer()) {
        RpcLeg(end, milliseconds);
    } else {
        CmdLeg(end, milliseconds);
    }
}

bool NetworkTransform::IsSoundLeg(Vec2 end, int milliseconds) const {
    return InPlayArea(end.x, end.y) && milliseconds >= 0 && milliseconds <= kLongestLegMilliseconds;
}

void NetworkTransform::OnLeg(Vec2 end, int milliseconds) {
    if (MovesHere()) return;
    if (legs.empty()) holdSeconds = kCushionSeconds;
    if (legs.size() == kMaxLegs) {
        position = legs.front().end;
        legs.pop_front();
    }
    legs.push_back({end, static_cast<float>(milliseconds) / 1000});
}

void NetworkTransform::Replay() {
    const float backlog = std::transform_reduce(legs.begin(), legs.end(), 0.0f, std::plus(),
                                                [](const Leg& leg) { return leg.seconds; });
    float seconds = Time::UnscaledDelta() * (backlog > kBacklogSeconds ? kHurry : 1);
    const float held = std::min(holdSeconds, seconds);
    holdSeconds -= held;
    seconds -= held;

    for (float stride = kLongestStride; !legs.empty() && seconds > 0;) {
        Leg& leg = legs.front();
        const float distance = leg.seconds > 0 ? Distance(position, leg.end) : 0;
        if (leg.seconds > seconds || distance > stride) {
            const float share = std::min(seconds / leg.seconds, distance > stride ? stride / distance : 1);
            position = Lerp(position, leg.end, share);
            leg.seconds *= 1 - share;
            break;
        }
        position = leg.end;
        seconds -= leg.seconds;
        stride -= distance;
        legs.pop_front();
    }
    SetPosition(position);
}

}  // namespace frostrow
