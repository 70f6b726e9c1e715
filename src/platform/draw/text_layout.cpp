#include "platform/draw/text_layout.h"

#include <charconv>

namespace frostrow {

namespace {

// In font sizes. The baseline lies so that capitals sit in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.97f;
constexpr Vec2 kInkMargin{0.12f, 0.22f};

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedShare = 0.25f;

// A text without its tags, and the colour of each of its bytes.
struct Coloured {
    std::string text;
    std::vector<std::optional<Color>> colors;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

// Reads "<color=#rrggbb>" off the front of `rest`.
std::optional<Color> TakeColorTag(std::string_view& rest) {
    constexpr std::string_view kOpening = "<color=#";
    constexpr std::size_t kClosingAt = kOpening.size() + 6;
    if (!rest.starts_with(kOpening) || rest.find('>') != kClosingAt) return std::nullopt;
    std::uint32_t rgb = 0;
    const char* closing = rest.data() + kClosingAt;
    if (std::from_chars(rest.data() + kOpening.size(), closing, rgb, 16).ptr != closing) return std::nullopt;
    rest.remove_prefix(kClosingAt + 1);
    return Color::Hex(rgb);
}

Coloured ReadSpans(std::string_view rest, bool rich) {
    constexpr std::string_view kEndTag = "</color>";
    Coloured result;
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!rest.empty()) {
        if (const std::optional<Color> color = rich ? TakeColorTag(rest) : std::nullopt) {
            open.push_back(color);
        } else if (open.size() > 1 && rest.starts_with(kEndTag)) {
            open.pop_back();
            rest.remove_prefix(kEndTag.size());
        } else {
            result.text += rest.front();
            result.colors.push_back(open.back());
            rest.remove_prefix(1);
        }
    }
    return result;
}

// Breaks at line feeds, and at the last space that keeps a line within `maxWidth`.
std::vector<Line> BreakLines(const std::string& text, std::optional<float> maxWidth,
                             const TextLayout::Measure& measure) {
    const auto lineFrom = [&](std::size_t begin, std::size_t searchFrom) {
        const std::size_t end =
            std::min(text.find_first_of(maxWidth ? " \n" : "\n", searchFrom), text.size());
        return Line{begin, end, measure(text.substr(begin, end - begin))};
    };
    std::vector<Line> lines{lineFrom(0, 0)};
    while (lines.back().end < text.size()) {
        const Line last = lines.back();
        if (maxWidth && text[last.end] == ' ') {
            if (const Line longer = lineFrom(last.begin, last.end + 1); longer.width <= *maxWidth) {
                lines.back() = longer;
                continue;
            }
        }
        lines.push_back(lineFrom(last.end + 1, last.end + 1));
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * kLineHeight};
}

// The largest font size at which the lines fit. A box without a width or height sets no limit there.
float LargestFit(const std::vector<Line>& lines, const TextDraw& text) {
    // The space between lines is not needed above the first and below the last.
    const Vec2 size = SizeOf(lines) - Vec2{0, kLineHeight - 1};
    float fontSize = text.fontSize;
    if (text.box.x > 0 && size.x > 0) fontSize = std::min(fontSize, text.box.x / size.x);
    if (text.box.y > 0) fontSize = std::min(fontSize, text.box.y / size.y);
    return fontSize;
}

std::vector<Line> FitLines(const std::string& plain, const TextDraw& text,
                           const TextLayout::Measure& measure) {
    if (!text.wrap || text.box.x <= 0) return BreakLines(plain, std::nullopt, measure);
    for (float size = text.fontSize;; size *= kShrinkStep) {
        std::vector<Line> lines = BreakLines(plain, text.box.x / size, measure);
        if (LargestFit(lines, text) >= size * kShrinkStep || size <= text.fontSize * kSmallestWrappedShare) {
            return lines;
        }
    }
}

}  // namespace

TextLayout TextLayout::Of(const TextDraw& text, const Measure& measure) {
    const Coloured coloured = ReadSpans(text.text, text.rich);
    const std::vector<Line> lines = FitLines(coloured.text, text, measure);

    TextLayout layout;
    layout.fontSize = LargestFit(lines, text);
    layout.outlineWidth = text.outlineWidth * layout.fontSize / text.fontSize;
    const Vec2 block = SizeOf(lines) * layout.fontSize;
    const Vec2 margin = kInkMargin * layout.fontSize + Vec2{layout.outlineWidth, layout.outlineWidth};
    // The share of the spare width that lies to the left of a line.
    const float lead = text.align == Align::Left ? 0 : text.align == Align::Centre ? 0.5f : 1;
    layout.bounds = Rect::Around({(text.box.x - block.x) * (lead - 0.5f), 0}, block + margin * 2);

    float baseline = kBaseline * layout.fontSize;
    for (const Line& line : lines) {
        const float indent = (block.x - line.width * layout.fontSize) * lead;
        for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
            while (end < line.end && coloured.colors[end] == coloured.colors[begin]) ++end;
            const float before = measure(coloured.text.substr(line.begin, begin - line.begin));
            layout.runs.push_back({coloured.text.substr(begin, end - begin), coloured.colors[begin],
                                   margin + Vec2{indent + before * layout.fontSize, baseline}});
        }
        baseline += kLineHeight * layout.fontSize;
    }
    return layout;
}

}  // namespace frostrow
