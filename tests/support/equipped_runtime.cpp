#include "support/equipped_runtime.h"

#include "core/ui/toast_mgr.h"
#include "scenes/lasting/lasting_objects.h"

namespace frostrow {

TestPorts EquipRuntime() {
    const TestPorts ports;
    BuildLastingObjects();
    return ports;
}

std::string EquippedTest::Toast() {
    const ToastMgr& toasts = ToastMgr::Instance();
    return toasts.panel->IsActive() ? toasts.toastText->Text() : "";
}

}  // namespace frostrow
