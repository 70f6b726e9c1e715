#pragma once

#include <concepts>
#include <functional>
#include <tuple>

#include "engine/net/network_behaviour.h"

// Remote operations. Each is a member of its component, and sending one reads like a plain call:
//
//     static constexpr std::string_view kClass = "WLanKorvel.Door";
//     Rpc<float, float> RpcKnock{this, kClass, "RpcKnock", &Door::OnKnock, &Door::InPlayArea};
//     Cmd<float, float> CmdKnock{this, kClass, "CmdKnock", RpcKnock};
//
// A handler or a check is a member function, a free function or a lambda that takes the arguments.
// What the other device sends is first held to its types (finite reals, known enum values, valid
// text) and then to the check; what fails is dropped with a log line.
namespace frostrow {

// Who may send a command.
enum class SentBy { Owner, AnyCopy };

class RemoteOperation {
public:
    enum class Kind { Command, Call };

    const Kind kind;
    const std::string_view name;
    const std::int32_t id;
    const SentBy sentBy;

    RemoteOperation(const RemoteOperation&) = delete;
    RemoteOperation& operator=(const RemoteOperation&) = delete;

    // Runs the handler, unless the arguments are unsound.
    virtual bool Run(Reader& arguments, Origin origin) = 0;

protected:
    // The names must be literals.
    RemoteOperation(NetworkBehaviour* owner, Kind kind, std::string_view className, std::string_view name,
                    SentBy sentBy);
    ~RemoteOperation() = default;

    Writer BeginSending();
    void FinishSending(const Writer& arguments);

private:
    NetworkBehaviour& owner;
    Bytes payload;
};

template <class... Args>
class RemoteOperationOf : public RemoteOperation {
public:
    // Queues the operation. It runs among the network messages of a frame, never inside this call.
    void operator()(const Args&... args) {
        Writer writer = BeginSending();
        (writer.Write(args), ...);
        FinishSending(writer);
    }

    bool Accepts(const Args&... args) const { return !check || check(args...); }

    bool Run(Reader& arguments, Origin origin) final {
        const auto run = [&](const Args&... args) {
            if (!arguments.Done() || (origin == Origin::Peer && !Accepts(args...))) return false;
            handler(args...);
            return true;
        };
        return std::apply(run, std::tuple<Args...>{arguments.Read<Args>()...});
    }

protected:
    template <class Owner, class Handler, class Check>
    RemoteOperationOf(Owner* owner, Kind kind, std::string_view className, std::string_view name,
                      Handler handler, Check check, SentBy sentBy)
        : RemoteOperation(owner, kind, className, name, sentBy),
          handler(BindTo(owner, handler)),
          check(BindTo(owner, check)) {}
    ~RemoteOperationOf() = default;

private:
    std::function<void(const Args&...)> handler;
    std::function<bool(const Args&...)> check;
};

// A call from the server to every copy of the object, the host's own included.
template <class... Args>
class Rpc final : public RemoteOperationOf<Args...> {
public:
    template <class Owner, class Handler, class Check = std::nullptr_t>
    Rpc(Owner* owner, std::string_view className, std::string_view name, Handler handler,
        Check check = nullptr)
        : RemoteOperationOf<Args...>(owner, Rpc::Kind::Call, className, name, handler, check, SentBy::Owner) {
    }
};

// A command to the server's copy of the object.
template <class... Args>
class Cmd final : public RemoteOperationOf<Args...> {
public:
    template <class Owner, std::copy_constructible Handler, class Check = std::nullptr_t>
    Cmd(Owner* owner, std::string_view className, std::string_view name, Handler handler,
        Check check = nullptr, SentBy sentBy = SentBy::Owner)
        : RemoteOperationOf<Args...>(owner, Cmd::Kind::Command, className, name, handler, check, sentBy) {}

    // The server passes the arguments on to `call`, if they meet that call's check.
    Cmd(NetworkBehaviour* owner, std::string_view className, std::string_view name, Rpc<Args...>& call,
        SentBy sentBy = SentBy::Owner)
        : Cmd(
              owner, className, name, std::ref(call),
              [&call](const Args&... args) { return call.Accepts(args...); }, sentBy) {}
};

}  // namespace frostrow
