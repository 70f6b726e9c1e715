#include "core/ui/toast_mgr.h"

#include "engine/scene/main_thread_queue.h"
#include "engine/ui/localization.h"

namespace frostrow {
namespace {

constexpr float kLongestLoading = 20;

// A fixed message is also a term of the table "toast", in which it shows in the player's language.
void ShowMessage(Label& label, const std::string& message) {
    const std::string term = "toast." + message;
    if (Localization::HasTerm(term)) {
        label.SetTerm(term);
    } else {
        label.SetText(message);
    }
}

// Also starts the clip anew on an object that is still showing.
void Raise(Object& object) {
    object.SetActive(false);
    object.SetActive(true);
}

}  // namespace

void ToastMgr::Show(std::string message) {
    Static<MainThreadQueue>().Enqueue(Bind([this, message] {
        Raise(*panel);
        ShowMessage(*toastText, message);
    }));
}

void ToastMgr::ShowLevel(std::string message, bool checkModeLevel) {
    Static<MainThreadQueue>().Enqueue(Bind([this, message, checkModeLevel] {
        if (checkModeLevel && message == "0") return ShowMessage(*textLevel, "Tutorial");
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
