#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/port.h"

namespace frostrow {

struct SocialResult {
    // Empty unless the request failed.
    std::string error;
    bool cancelled = false;
    // The members of the answer; one of a nested object goes by its path, such as "data.url".
    std::map<std::string, std::string> values;
    // The bytes of a PNG or JPEG, when a picture was asked for.
    std::string picture;

    // Empty when the answer has no such member.
    std::string Value(const std::string& name) const { return values.contains(name) ? values.at(name) : ""; }
};

// A social network that says who the player is. Every callback runs at most once, in a later frame.
class SocialLogin : public Port {
public:
    using Callback = std::function<void(const SocialResult&)>;

    struct Token {
        // A secret: it goes to the backend and nowhere else.
        std::string text;
        std::string userId;
    };

    struct Link {
        std::string url;
        std::string title;
        std::string description;
        std::string pictureUrl;
    };

    virtual void Initialise(std::function<void()> done) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ActivateApp() {}
    virtual void LogAppEvent(const std::string& /*name*/, float /*value*/,
                             const std::map<std::string, std::string>& /*parameters*/) {}

    // Asks the player. An accepted result holds "user_id".
    virtual void LogIn(const std::vector<std::string>& permissions, Callback done) = 0;
    // Present while a user is logged in, which lasts from run to run.
    virtual std::optional<Token> CurrentToken() const = 0;
    virtual void LogOut() = 0;

    // "/ID" answers with "name", and "/ID/picture?type=square&height=H&width=W" with a picture. The id
    // "me" stands for the logged-in user.
    virtual void Get(const std::string& query, Callback done) = 0;
    virtual void Share(const Link& link, Callback done) = 0;
};

}  // namespace frostrow
