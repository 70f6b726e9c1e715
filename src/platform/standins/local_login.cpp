/*
 * Logs a player in by the name of a local profile and answers queries about profiles. Each way in
 * ends in Enter, which makes the profile if needed, issues a token and remembers the name; Look
 * then needs that token. Replies go through Answer, which puts off both the work and the callback
 * until Poll.
 */
#include "platform/standins/local_login.h"

#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/ports/stand_in_screens.h"
#include "engine/ports/store.h"
#include "engine/scene/runtime.h"
#include "platform/standins/snowflake.h"

namespace frostrow {
namespace {

constexpr std::string_view kProfileKey = "LocalProfile";
constexpr int kUsualPictureSide = 140;
constexpr int kLargestPictureSide = 512;

// The width that a query such as "/me/picture?type=square&height=73&width=73" asks for.
int PictureSide(const std::string& query) {
    for (const std::string& parameter : Split(query, '&')) {
        const std::optional<int> side = ParseInt(Without(parameter, "width="));
        // A width of 0 becomes 1 and one of 9000 becomes 512, which bounds the memory that a
        // picture takes.
        if (side) return std::clamp(*side, 1, kLargestPictureSide);
    }
    return kUsualPictureSide;
}

}  // namespace

void LocalLogin::Initialise(std::function<void()> done) {
    // Initialisation ends the same way whether or not a remembered name logs somebody in;
    // CurrentToken tells which.
    const auto finished = [this, done](const SocialResult&) {
        initialised = true;
        done();
    };
    Answer(finished, [this] { return Enter(Use<Store>().GetText(kProfileKey)); });
}

void LocalLogin::LogIn(const std::vector<std::string>& /*permissions*/, Callback done) {
    if (script.profile.empty()) return Ask(std::move(done));
    Answer(std::move(done), [this, name = script.profile] { return Enter(name); });
}

void LocalLogin::LogOut() {
    token.reset();
    Use<Store>().Remove(kProfileKey);
}

void LocalLogin::Get(const std::string& query, Callback done) {
    // The query is copied because the work runs after this call has returned.
    Answer(std::move(done), [this, query] { return Look(query); });
}

void LocalLogin::Share(const Link& /*link*/, Callback done) {
    Answer(std::move(done), [] { return SocialResult{.cancelled = true}; });
}

void LocalLogin::Answer(Callback done, std::function<SocialResult()> work) {
    answers.Later([done, work] {
        SocialResult result;
        try {
            result = work();
        } catch (const SqliteError& failure) {
            result.error = failure.what();
        }
        done(result);
    });
}

void LocalLogin::Ask(Callback done) {
    std::vector<StandInScreens::Profile> choices;
    for (const LocalAccounts::Profile& profile : accounts.Profiles()) {
        choices.push_back({profile.name, DrawSnowflake(profile.id, kUsualPictureSide)});
    }
    Use<StandInScreens>().ChooseProfile(choices, [this, done](const std::optional<std::string>& name) {
        // No name counts as a cancelled login, not as an error, and leaves the token as it was.
        Answer(done, [this, name] { return name ? Enter(*name) : SocialResult{.cancelled = true}; });
    });
}

SocialResult LocalLogin::Enter(const std::string& name) {
    if (name.empty() || !Utf8::IsValid(name)) return {.error = "That is no name"};
    const std::string id = accounts.EnsureProfile(name).id;
    token = Token{accounts.IssueToken(id), id};
    // Stored last, so a name is remembered only once the accounts have taken it; a SqliteError
    // from them skips this and becomes the error in Answer.
    Use<Store>().SetText(kProfileKey, name);
    return {.values = {{"user_id", id}}};
}

SocialResult LocalLogin::Look(const std::string& query) {
    const std::vector<std::string> path = Split(query, '/');
    if (!token) return {.error = "Nobody is logged in"};
    if (path.size() < 2) return {.error = "That is no query"};

    const std::string id = path[1] == "me" ? token->userId : path[1];
    const std::optional<std::string> name = accounts.NameOf(id);
    if (!name) return {.error = "There is no such profile"};
    // "/me" splits into an empty part and "me", which gives the id and name; a third part, as in
    // "/me/picture", gives the picture.
    if (path.size() == 2) return {.values = {{"id", id}, {"name", *name}}};
    return {.picture = DrawSnowflake(id, PictureSide(query))};
}

}  // namespace frostrow
