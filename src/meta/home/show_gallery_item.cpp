/*
 * Swaps the entry's blank look for its real one once its encounter was met; nothing here swaps it
 * back.
 */
#include "meta/home/show_gallery_item.h"

#include "meta/achievements/enemy_info.h"

namespace frostrow {

void ShowGalleryItem::Start() {
    if (id != Encounter::kFirst) Show();
}

void ShowGalleryItem::Show() {
    if (!Encounter::WasMet(id)) return;
    itemActive->SetActive(true);
    itemNone->SetActive(false);
}

}  // namespace frostrow
