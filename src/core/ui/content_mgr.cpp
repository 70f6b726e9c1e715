/*
 * Maps names to object pools; the search takes the first match, so a later content added under the
 * same name is not reached.
 */
#include "core/ui/content_mgr.h"

namespace frostrow {

void ContentMgr::AddContent(std::string itemType, Template furnish) {
    contents.push_back({std::move(itemType), Pool(std::move(furnish))});
}

Object* ContentMgr::GetItem(std::string_view itemType, Vec2 position, float rotation) {
    const auto content = std::ranges::find(contents, itemType, &ContentType::itemType);
    return content == contents.end() ? nullptr : &content->pool.Spawn(position, rotation);
}

}  // namespace frostrow
