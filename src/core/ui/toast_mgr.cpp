#include "core/ui/toast_mgr.h"

#include "engine/scene/main_thread_queue.h"

namespace frostrow {
namespace {

constexpr float kLongestLoading = 20;

// Also starts the clip anew on an object that is still showing.
void Raise(Object& object) {
    object.SetActive(false);
    object.SetActive(true);
}

}  // namespace

void ToastMgr::Show(std::string message) {
    Static<MainThreadQueue>().Enqueue(Bind([this, message] {
        Raise(*panel);
        toastText->SetText(message);
    }));
}

void ToastMgr::ShowLevel(std::string message, bool checkModeLevel) {
    Static<MainThreadQueue>().Enqueue(Bind([this, message, checkModeLevel] {
        if (checkModeLevel && message == "0") return textLevel->SetText("Tutorial");
        Raise(textLevel->Owner());
        if (checkModeLevel) {
            textLevel->SetTerm("LEVEL", ' ' + message);
        } else {
            textLevel->SetText(message);
        }
    }));
}

Sequence HideToast::Play() {
    co_await UIPanel::Run(clip);
    DeActive();
}

void LoadingPanel::OnEnable() {
    Invoke(kLongestLoading, [this] { Owner().SetActive(false); });
}

}  // namespace frostrow
