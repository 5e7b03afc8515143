/*
 * Splits a balloon's text into pages with their types, and computes the random outline that goes
 * around a caption. The outline is centered on the origin with y downward and starts at the lower
 * left corner, running along the lower edge, up the right side, back along the top and down the
 * left. The tail is worked into the lower edge on the way; spikes and puffs come afterwards, as
 * they build on the finished outline or tip.
 */
#include "story/balloon/balloon_shape.h"

#include <algorithm>

#include "core/maths/angle.h"

namespace brisel {
namespace {

constexpr std::string_view NAME_MARK = "%P";
constexpr std::string_view TYPE_MARK = "\\m";

constexpr float POINT_SPACING = 32.0f;
constexpr int COLUMNS_LEAST = 4;
constexpr int ROWS_LEAST = 2;
constexpr float WOBBLE = 0.8f * BalloonShape::MARGIN;
constexpr float SPIKE = 0.75f * BalloonShape::MARGIN;
constexpr int PUFF_CORNERS = 8;

struct PuffPlace {
    float share;  ///< of the way from the bubble to the tip
    float radius;
};
constexpr PuffPlace PUFF_PLACES[] = {{0.4f, 32.0f}, {0.7f, 16.0f}, {0.9f, 8.0f}};

// Copies the text up to each mark and goes on behind it. Replacements are not searched again, so
// doubling a backslash comes to an end.
std::string replaceAll(std::string_view text, std::string_view mark, std::string_view replacement) {
    std::string result;
    for (size_t at; (at = text.find(mark)) != text.npos; text.remove_prefix(at + mark.size())) {
        result.append(text.substr(0, at)).append(replacement);
    }
    return result.append(text);
}

// Reads one digit behind the type mark: "\m1Hello" gives type 1 and "Hello". If the digit is
// missing or names no type, the page keeps its whole text and the default type.
t_WordsBalloon readPage(std::string_view page) {
    if (page.starts_with(TYPE_MARK) && page.size() > TYPE_MARK.size()) {
        const int type = page[TYPE_MARK.size()] - '0';
        if (type >= 0 && type < static_cast<int>(e_BalloonType::Num)) {
            return {std::string(page.substr(TYPE_MARK.size() + 1)), static_cast<e_BalloonType>(type)};
        }
    }
    return {std::string(page)};
}

// With 10 columns the tail sits at column 2, 5 or 8; with the least 4, at 1, 2 or 3. It must stay
// between the corners, as the outline needs a point before it and one column after it.
int tailColumn(e_BalloonSide side, int columns) {
    if (side == e_BalloonSide::Left) return std::max(1, columns / 5);
    return side == e_BalloonSide::Center ? columns / 2 : 4 * columns / 5;
}

/// One side of the bubble, from a corner up to but without the next.
struct BalloonEdge {
    Vec2 corner;
    Vec2 span;
    Vec2 outward;
    int points;

    Vec2 at(int i) const { return corner + span * static_cast<float>(i) / static_cast<float>(points); }

    /// Pushed outward at random: most in the middle of the edge and not at all at its corner.
    Vec2 wobbled(int i, BrRandom& random) const {
        if (i == 0) return corner;
        // Works because the bubble is centered on the origin: this is 0 in the middle of an edge
        // and 1 at its corners. On an edge 200 wide with 4 points, point 1 lies at x = -50, giving
        // 0.5, so it moves by up to half of WOBBLE.
        const float fromMiddle = std::abs(span.x != 0.0f ? 2.0f * at(i).x / span.x : 2.0f * at(i).y / span.y);
        return at(i) + outward * random.Range(0.0f, WOBBLE * (1.0f - fromMiddle));
    }

    void trace(std::vector<Vec2>& outline, int from, int to, BrRandom& random) const {
        for (int i = from; i < to; ++i) outline.push_back(wobbled(i, random));
    }
};

void addSpikes(BalloonShape& shape, BrRandom& random) {
    for (int i = 1; i < std::ssize(shape.outline); i += 2) {
        // Spikes sit on odd points, but the tip and its two neighbors are left alone to keep the
        // tail's shape.
        if (std::abs(i - shape.tipIndex) <= 1) continue;
        Vec2& point = shape.outline[i];
        point += engine::normalized(point) * (SPIKE * (1.0f + random.fvalue()) + 1.0f);
    }
}

void addPuffs(BalloonShape& shape, Vec2 base, BrRandom& random) {
    for (const auto& [share, radius] : PUFF_PLACES) {
        BalloonShape::Puff& puff = shape.puffs.emplace_back();
        // The puffs lead from the lower edge to the tip, smaller toward the end.
        puff.center = engine::lerp(base, shape.tip, share);
        const int start = static_cast<uint16_t>(random.get());
        for (int i = 0; i < PUFF_CORNERS; ++i) {
            // Eight corners, an eighth of a turn apart, from a random start so that the puffs are
            // not turned alike.
            puff.outline.push_back(Angle::SinCos(start + i * Angle::PI2 / PUFF_CORNERS) * radius);
        }
    }
}

}  // namespace

std::vector<t_WordsBalloon> splitBalloonPages(std::string_view text, std::string_view playerName) {
    // A typed name must show as it is, not act as rich text.
    const std::string coloredName = "\\c[11]" + replaceAll(playerName, "\\", "\\\\") + "\\c";
    const std::string whole = replaceAll(text, NAME_MARK, coloredName);
    std::vector<t_WordsBalloon> pages;
    // A view into `whole`, which has to outlive the loop.
    std::string_view rest = whole;
    for (size_t end; (end = rest.find('\n')) != rest.npos; rest.remove_prefix(end + 1)) {
        pages.push_back(readPage(rest.substr(0, end)));
    }
    // What follows the last line break is a page too: text without a break gives one page, and a
    // break at the end adds an empty one.
    pages.push_back(readPage(rest));
    return pages;
}

BalloonShape BalloonShape::around(Vec2 captionSize, e_BalloonType type, e_BalloonSide side, BrRandom& random) {
    const Vec2 size = captionSize + 2.0f * MARGIN;
    const Vec2 half = size / 2.0f;
    // One point for each 32 units, so a width of 192 gives 6 columns; small captions still get
    // enough points for a tail and a wobble.
    const int columns = std::max(saturate(size.x / POINT_SPACING), COLUMNS_LEAST);
    const int rows = std::max(saturate(size.y / POINT_SPACING), ROWS_LEAST);
    const BalloonEdge lower{{-half.x, half.y}, {size.x, 0.0f}, {0.0f, 1.0f}, columns};
    const BalloonEdge others[] = {{{half.x, half.y}, {0.0f, -size.y}, {1.0f, 0.0f}, rows},
                                  {{half.x, -half.y}, {-size.x, 0.0f}, {0.0f, -1.0f}, columns},
                                  {{-half.x, -half.y}, {0.0f, size.y}, {-1.0f, 0.0f}, rows}};

    BalloonShape shape;
    const int tail = shape.tipIndex = tailColumn(side, columns);
    const Vec2 base = (lower.at(tail - 1) + lower.at(tail)) / 2.0f;
    // The tail points away from the bubble's center, starting between the tail column and the one
    // before it.
    const Vec2 reach = base + engine::normalized(base) * TAIL_LENGTH;
    shape.tip = {0.8f * lower.at(tail).x + 0.2f * reach.x, reach.y};

    lower.trace(shape.outline, 0, tail, random);
    const Vec2 farBase = lower.at(tail) + lower.outward * random.Range(0.0f, WOBBLE);
    if (type == e_BalloonType::Default || type == e_BalloonType::Shout) {
        // The trace has just added the points 0 to tail - 1, so the tip lands at index tail, where
        // tipIndex says it is. The far base then stands in for the lower edge's own point at that
        // column, and the trace goes on from tail + 1.
        shape.outline.insert(shape.outline.end(), {shape.tip, farBase});
    }
    lower.trace(shape.outline, tail + 1, columns, random);
    for (const BalloonEdge& edge : others) edge.trace(shape.outline, 0, edge.points, random);

    if (type == e_BalloonType::Shout) addSpikes(shape, random);
    if (type == e_BalloonType::Thinking) addPuffs(shape, base, random);
    return shape;
}

}  // namespace brisel
