#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ports/picture_decoder.h"

// Pictures that come from outside. Each gives nothing for what is no picture, or too large a one.
namespace frostrow::ImageUtils {

using Picture = PictureDecoder::Picture;

std::optional<Picture> CreateSprite(std::string_view bytes);
// Calls back exactly once, in a later frame.
void Download(const std::string& url, std::function<void(const std::optional<Picture>&)> done);

}  // namespace frostrow::ImageUtils
