#include "services/facade/firebase_instance.h"

#include "services/facade/sdk.h"

namespace frostrow::Velkor {
namespace {

struct AppHandle final : Trackable {
    bool ready = false;
    std::vector<std::function<void()>> waiting;
};

void FetchFirebaseCompleted() {
    AppHandle& handle = Static<AppHandle>();
    handle.ready = true;
    for (const auto& callback : std::exchange(handle.waiting, {})) callback();
}

}  // namespace

bool FirebaseInstance::HasInstance() { return Static<AppHandle>().ready; }

void FirebaseInstance::ChecAndTryInit(std::function<void()> ready) {
    AppHandle& handle = Static<AppHandle>();
    if (handle.ready) return ready();
    if (handle.waiting.empty()) SDK::Hooks().OnFetchCompleted.Connect(handle, FetchFirebaseCompleted);
    handle.waiting.push_back(std::move(ready));
}

}  // namespace frostrow::Velkor
