/*
 * Switches a scene between named pages by showing and hiding the panels collected at start. Page
 * requests end in Show, which records the new page, settles each panel and then announces the page
 * and its music. Panels can also be driven singly by name, which leaves the current page as it is.
 */
#include "core/ui/ui_manager.h"

#include "core/audio/audio_manager.h"

namespace frostrow::GameTool {
namespace {

bool Holds(const std::vector<Ref<UIPanel>>& panels, const Ref<UIPanel>& panel) {
    return std::ranges::find(panels, panel) != panels.end();
}

}  // namespace

void UIManager::Start() {
    for (UIPanel* panel : Owner().GetAll<UIPanel>()) panels.emplace_back(panel);
    for (const Ref<Object>& module : UImodules) {
        if (!module) continue;
        for (UIPanel* panel : module->GetAll<UIPanel>()) panels.emplace_back(panel);
    }
    // Comes after the collecting, since Show only touches panels in the list. Immediate, so the
    // first page appears without its clips.
    ShowDefault(true);
}

void UIManager::ShowPage(std::string_view name, bool immediate) {
    const auto page = std::ranges::find(pages, name, &Page::name);
    if (page != pages.end()) Show(*page, immediate);
}

void UIManager::ShowDefaultPage() {
    PlaySound("button");
    ShowDefault(false);
}

void UIManager::ShowPreviousPage() {
    PlaySound("button");
    // Show swaps the two names, so repeated calls alternate: from A to B, then back to A, then to
    // B again. Before any second page the name is empty.
    ShowPage(previousPage);
}

void UIManager::SetPanelVisible(std::string_view panelName, bool visible, bool immediate) {
    if (UIPanel* panel = FindPanel(panelName)) panel->SetVisible(visible, immediate);
}

void UIManager::FreezPanel(std::string_view panelName, bool frozen) {
    // Switching a panel on clears this flag, so freeze it after showing it.
    if (UIPanel* panel = FindPanel(panelName)) panel->freez = frozen;
}

void UIManager::HideAll() {
    for (const Ref<UIPanel>& panel : panels) {
        // Frozen panels are hidden too; only page changes respect the flag.
        if (panel) panel->SetVisible(false);
    }
}

void UIManager::OpenStore() {
    Static<PageSignals>().openStore.Emit();
    isRate.Set(true);
}

void UIManager::Show(const Page& page, bool immediate) {
    if (currentPage == page.name) return;
    // Recorded before any panel moves, so that a panel which opens another page meanwhile is
    // noticed in the loop below.
    previousPage = std::exchange(currentPage, page.name);

    for (const Ref<UIPanel>& panel : panels) {
        if (!panel) continue;
        if (Holds(page.panels, panel)) {
            panel->SetVisible(true, immediate);
        } else if (!Holds(page.ignoring_panels, panel) && !panel->freez) {
            panel->SetVisible(false, immediate);
        }
        // A panel that opens another page as it comes or goes has settled all the rest.
        if (currentPage != page.name) return;
    }

    Static<PageSignals>().banner.Emit(page.show_banner);
    Static<PageSignals>().onShowPage.Emit(page.name);
    // Asking for the track that already plays is skipped, so pages sharing a soundtrack do not
    // request it again.
    if (page.soundtrack != "-" && page.soundtrack != AudioManager::Instance().CurrentTrack()) {
        AudioManager::Instance().PlayMusic(page.soundtrack);
    }
}

void UIManager::ShowDefault(bool immediate) {
    const auto page = std::ranges::find(pages, true, &Page::default_page);
    if (page != pages.end()) Show(*page, immediate);
}

UIPanel* UIManager::FindPanel(std::string_view panelName) const {
    for (const Ref<UIPanel>& panel : panels) {
        // The first panel of that name wins, and empty references are passed over.
        if (panel && panel->Owner().name == panelName) return panel.Get();
    }
    return nullptr;
}

}  // namespace frostrow::GameTool
