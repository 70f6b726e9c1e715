/*
 * Recognises PNG or JPEG data by its first bytes and reads the dimensions from the header before a
 * decoder runs. From checks the length, then the dimensions, and only then decodes once as a test,
 * dropping the pixels; Rasterise decodes again at every call.
 */
#include <SDL_image.h>

#include "platform/draw/artwork.h"

namespace frostrow {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Zero beyond the end of the data.
int BigEndianAt(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) return 0;
    std::uint32_t value = 0;
    // The first byte weighs most: 0x01 0x2c gives 256 + 44 = 300. The cast keeps a byte of 0x80 or
    // more from being sign-extended over the earlier ones.
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
    // Four bytes worth 2^31 or more turn negative here, which From refuses as less than 1.
    return static_cast<int>(value);
}

PixelSize PngSize(std::string_view bytes) {
    // The signature takes 8 bytes and the chunk's length 4, so its name lies at 12, the width at
    // 16 and the height at 20.
    constexpr std::size_t kHeaderAt = 12;
    if (bytes.size() < kHeaderAt || !bytes.substr(kHeaderAt).starts_with("IHDR")) return {};
    return {BigEndianAt(bytes, kHeaderAt + 4, 4), BigEndianAt(bytes, kHeaderAt + 8, 4)};
}

// Walks the segments up to the frame header, baseline or progressive.
PixelSize JpegSize(std::string_view bytes) {
    constexpr int kFirstFrameMarker = 0xffc0;
    constexpr int kLastFrameMarker = 0xffc2;
    constexpr int kHuffmanTables = 0xffc4;
    constexpr int kFirstOtherMarker = 0xffdb;
    constexpr int kLastOtherMarker = 0xfffe;
    // A segment's length counts its own two bytes but not the marker's: length 16 at offset 2 puts
    // the next marker at 20. Beyond the end the marker reads as zero, which ends the walk.
    for (std::size_t at = kJpegSignature.size();; at += 2 + BigEndianAt(bytes, at + 2, 2)) {
        const int marker = BigEndianAt(bytes, at, 2);
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            return {BigEndianAt(bytes, at + 7, 2), BigEndianAt(bytes, at + 5, 2)};
        }
        if (marker != kHuffmanTables && (marker < kFirstOtherMarker || marker > kLastOtherMarker)) return {};
    }
}

Surface Load(std::string_view bytes) {
    const Handle<SDL_RWops, SDL_RWclose> stream(StreamOf(bytes));
    return AdoptSurface((bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(stream.get()));
}

}  // namespace

std::unique_ptr<BitmapArtwork> BitmapArtwork::From(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) return nullptr;

    // The header is asked first, because a few bytes can unpack to gigabytes.
    PixelSize size;
    if (bytes.starts_with(kPngSignature)) size = PngSize(bytes);
    if (bytes.starts_with(kJpegSignature)) size = JpegSize(bytes);
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide) return nullptr;
    return Load(bytes) ? std::make_unique<BitmapArtwork>(bytes, size) : nullptr;
}

Surface BitmapArtwork::Rasterise(Vec2 /*box*/, PixelSize pixels) const {
    return Resized(Load(bytes), pixels);
}

}  // namespace frostrow
