#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace brisel {

/// Something of the field that stays held while anybody holds it: the hero's input or camera, an area's block, a
/// display. It knows its takers: each takes it at most once however often it asks, gives back only its own hold, and
/// one that ends (destroyed, its window closed, its scene gone) no longer counts, with no call of its own. So one rule's
/// release never frees what another still holds.
///
/// A taker is any tracked object, named for the messages ("the signpost"). With one taker a hold is a plain flag.
class Hold {
public:
    /// `what` names the held thing in messages: "input", "the meadow's block".
    explicit Hold(std::string what) : m_what(std::move(what)) {}

    /// Takes it for `taker`; true when it was free before.
    bool take(const engine::Tracked& taker, std::string_view name);
    /// Gives back `taker`'s own hold; true when that left it free. A taker that holds nothing is refused, and the
    /// refusal is logged with who does hold it.
    bool giveBack(const engine::Tracked& taker);
    /// `take` or `giveBack`, for a caller with a flag; true when the hold changed between held and free.
    bool set(bool held, const engine::Tracked& taker, std::string_view name);

    bool isHeld() const;
    bool isHeldBy(const engine::Tracked& taker) const;
    /// Forgets every taker at once, for the one place where everything goes together: a change of scene, the field
    /// cleared. True when it was held.
    bool releaseAll();
    /// Forgets the takers that have ended; true when that left it free, so that its owner can undo what holding did.
    bool settle();

    /// The names of the living takers, in the order they took it.
    std::vector<std::string> takerNames() const;
    /// The living takers themselves, in the same order, for one who asks each whether it still means to hold.
    std::vector<const engine::Tracked*> takers() const;
    /// "input held by the meadow's first lesson and the signpost", or "input free".
    std::string describe() const;
    const std::string& what() const { return m_what; }

private:
    struct t_Taker {
        engine::Ref<engine::Tracked> taker;
        std::string name;
    };

    std::string m_what;
    std::vector<t_Taker> m_aTaker;
};

/// Names a list as a person would say it: "a", "a and b", "a, b and c".
std::string joinNames(const std::vector<std::string>& names);

}  // namespace brisel
