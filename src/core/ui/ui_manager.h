#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/stored_value.h"
#include "core/singleton.h"
#include "core/ui/ui_panel.h"

namespace frostrow::GameTool {

// The panels that are visible together.
struct Page {
    std::string name;
    std::vector<Ref<UIPanel>> panels;
    // The page leaves these as they are.
    std::vector<Ref<UIPanel>> ignoring_panels;
    bool show_banner = true;
    // The scene starts on it.
    bool default_page = false;
    // "-" keeps whatever music plays.
    std::string soundtrack = "-";
};

// What pages tell the rest of the game and ask of the services facade; reach it with Static<PageSignals>().
struct PageSignals {
    Signal<const std::string& /*page*/> onShowPage;
    Signal<bool /*wanted*/> banner;
    Signal<> openStore;
};

// A scene's page switcher. It controls the panels that lie below it, or below its modules, as it starts.
class UIManager final : public SceneSingleton<UIManager> {
public:
    static constexpr StoredValue<bool> isRate{"RateUs"};

    std::vector<Ref<Object>> UImodules;
    std::vector<Page> pages;

    // An unknown name, or the current page's, does nothing.
    void ShowPage(std::string_view name, bool immediate = false);
    // These two also play the button sound.
    void ShowDefaultPage();
    void ShowPreviousPage();
    const std::string& GetCurrentPage() const { return currentPage; }

    // Panels go by the names of their objects.
    void SetPanelVisible(std::string_view panelName, bool visible, bool immediate = false);
    void FreezPanel(std::string_view panelName, bool frozen);
    void HideAll();

    void OpenStore();

    void Start() override;

private:
    void Show(const Page& page, bool immediate);
    void ShowDefault(bool immediate);
    UIPanel* FindPanel(std::string_view panelName) const;

    std::vector<Ref<UIPanel>> panels;
    std::string currentPage;
    std::string previousPage;
};

}  // namespace frostrow::GameTool

namespace frostrow {

using GameTool::Page;
using GameTool::PageSignals;
using GameTool::UIManager;

}  // namespace frostrow
