#pragma once

#include <functional>

// Tells the analytics back end when the remote service is ready, which is once the facade's fetch is over.
namespace frostrow::Velkor::FirebaseInstance {

bool HasInstance();
// Calls back at once if it is ready, and else when the fetch completes. The first request must come
// before that moment, or none is answered.
void ChecAndTryInit(std::function<void()> ready);

}  // namespace frostrow::Velkor::FirebaseInstance
