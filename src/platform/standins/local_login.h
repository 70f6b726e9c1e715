#pragma once

#include "engine/ports/answers.h"
#include "engine/ports/social_login.h"
#include "platform/standins/local_accounts.h"
#include "platform/standins/stand_in_script.h"

namespace frostrow {

// Stands in for the social network: the player picks or makes a local profile by name. The device's store
// remembers that name until a logout.
class LocalLogin final : public SocialLogin {
public:
    LocalLogin(LocalAccounts& accounts, const StandInScript& script) : accounts(accounts), script(script) {}

    void Initialise(std::function<void()> done) override;
    bool IsInitialised() const override { return initialised; }
    void LogIn(const std::vector<std::string>& permissions, Callback done) override;
    std::optional<Token> CurrentToken() const override { return token; }
    void LogOut() override;
    void Get(const std::string& query, Callback done) override;
    // There is nowhere to share to.
    void Share(const Link& link, Callback done) override;
    void Poll() override { answers.Deliver(); }

private:
    // Answers in the next frame with what `work` then gives, or with its failure.
    void Answer(Callback done, std::function<SocialResult()> work);
    void Ask(Callback done);
    SocialResult Enter(const std::string& name);
    SocialResult Look(const std::string& query);

    LocalAccounts& accounts;
    const StandInScript& script;
    bool initialised = false;
    std::optional<Token> token;
    Answers answers;
};

}  // namespace frostrow
