/*
 * Turns encoded bytes into pictures, whether they are already at hand or fetched over HTTP first.
 */
#include "core/ui/image_utils.h"

#include "engine/ports/http.h"
#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

constexpr std::size_t kMostPictureBytes = 4 << 20;

}  // namespace

std::optional<ImageUtils::Picture> ImageUtils::CreateSprite(std::string_view bytes) {
    return bytes.empty() ? std::nullopt : Use<PictureDecoder>().Decode(bytes);
}

void ImageUtils::Download(const std::string& url, std::function<void(const std::optional<Picture>&)> done) {
    // The size limit goes out with the request. A failed response skips decoding, so callers
    // handle one kind of nothing.
    Use<Http>().Get({.url = url, .maxBytes = kMostPictureBytes}, [done](const HttpResponse& response) {
        done(response.Ok() ? CreateSprite(response.body) : std::nullopt);
    });
}

}  // namespace frostrow
