/*
 * Builds the local services and puts them into a runtime. The login and the backend work on the
 * same accounts, so a token that one issues is known to the other. Services that take the script
 * hold a reference to this object's own, so a change to it reaches those already equipped.
 */
#include "platform/standins/stand_ins.h"

#include "platform/standins/local_ads.h"
#include "platform/standins/local_analytics.h"
#include "platform/standins/local_backend.h"
#include "platform/standins/local_login.h"
#include "platform/standins/local_remote_config.h"
#include "platform/standins/local_review.h"

namespace frostrow {

// InHome reads the member `home`, which therefore has to be declared before `accounts`; the
// parameter has been moved from by then.
StandIns::StandIns(const Settings& settings, std::optional<std::filesystem::path> home,
                   std::shared_ptr<LocalAccounts> shared, const ComplainOfData& complain)
    : settings(settings),
      home(std::move(home)),
      accounts(shared ? shared
                      : std::make_shared<LocalAccounts>(InHome(settings.Text("backend.file")), complain)),
      complain(complain) {}

void StandIns::Equip(Runtime& runtime) const {
    runtime.Provide<RemoteConfig>(
        std::make_shared<LocalRemoteConfig>(InHome("remote"), settings.Text("remote.address"), script));
    runtime.Provide<Analytics>(std::make_shared<LocalAnalytics>(InHome("analytics.jsonl"), script, complain));
    runtime.Provide<Review>(std::make_shared<LocalReview>(settings.Text("links.review")));
    runtime.Provide<AdMediation>(std::make_shared<LocalAds>(script));
    runtime.Provide<SocialLogin>(std::make_shared<LocalLogin>(*accounts, script));
    runtime.Provide<Backend>(std::make_shared<LocalBackend>(*accounts));
}

}  // namespace frostrow
