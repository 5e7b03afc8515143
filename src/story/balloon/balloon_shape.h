#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/maths/br_random.h"
#include "core/prelude.h"

namespace brisel {

/// The look of a page's bubble. A page chooses it by beginning with "\m" and the number.
enum class e_BalloonType { Default, Shout, Thinking, Square, Num };

/// Where on the lower edge the tail leaves the bubble.
enum class e_BalloonSide { Left, Center, Right };

/// One page of what somebody says.
struct t_WordsBalloon {
    std::string m_words;
    e_BalloonType m_eType = e_BalloonType::Default;

    bool operator==(const t_WordsBalloon&) const = default;
};

/// Turns a text into pages, one for each line, with the player's name in place of every "%P".
std::vector<t_WordsBalloon> splitBalloonPages(std::string_view text, std::string_view playerName);

/// A bubble around a caption, in pixels from the caption's centre with y downward.
struct BalloonShape {
    /// The room between the text and the outline, and how far the tail reaches.
    static constexpr float MARGIN = 32.0f;
    static constexpr float TAIL_LENGTH = 128.0f;

    /// One of the little bubbles that lead to somebody who is thinking.
    struct Puff {
        Vec2 center;
        std::vector<Vec2> outline;
    };

    /// The outline wobbles by draws from `random`.
    static BalloonShape around(Vec2 captionSize, e_BalloonType type, e_BalloonSide side, BrRandom& random);

    std::vector<Vec2> outline;
    int tipIndex = 0;  ///< the tip's place in the outline of a bubble with a tail
    Vec2 tip;          ///< what points at the speaker, with or without a tail
    std::vector<Puff> puffs;
};

}  // namespace brisel
