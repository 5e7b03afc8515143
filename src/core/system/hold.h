#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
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

/// What a taker holds of things that stop being current in their time: an area's block, the hero's sleep or input.
/// It remembers each thing when it takes the hold, so that the hold goes back to that very thing however the field
/// has changed since (another area current, the hero gone), and to nothing once the thing has gone.
///
/// `Setter` is how the things take or give back that hold: `&CArea::setBlock`, `&CChar::holdSleep`.
template <class Owner>
class Holding {
public:
    using Setter = void (Owner::*)(bool, const engine::Tracked&, std::string_view);

    /// Takes the hold of `owner` for `taker`, and remembers it with whatever else it holds. Null takes nothing.
    void take(Owner* owner, Setter set, const engine::Tracked& taker, std::string_view name) {
        if (!owner) return;
        m_set = set;
        std::erase_if(m_aOwner, [owner](const engine::Ref<Owner>& held) { return !held || held.get() == owner; });
        m_aOwner.emplace_back(owner);
        (owner->*set)(true, taker, name);
    }
    /// Gives each hold back to the thing it was taken of, if that is still there, and forgets them.
    void giveBack(const engine::Tracked& taker) {
        for (const engine::Ref<Owner>& held : std::exchange(m_aOwner, {})) {
            if (Owner* owner = held.get()) (owner->*m_set)(false, taker, {});
        }
    }
    /// `take` of `current`, or `giveBack`, for a caller with a flag.
    void set(bool held, Owner* current, Setter set, const engine::Tracked& taker, std::string_view name) {
        held ? take(current, set, taker, name) : giveBack(taker);
    }
    /// The thing last taken, while it lasts.
    Owner* get() const {
        for (auto held = m_aOwner.rbegin(); held != m_aOwner.rend(); ++held) {
            if (Owner* owner = held->get()) return owner;
        }
        return nullptr;
    }

private:
    std::vector<engine::Ref<Owner>> m_aOwner;
    Setter m_set = nullptr;
};

/// Names a list as a person would say it: "a", "a and b", "a, b and c".
std::string joinNames(const std::vector<std::string>& names);

}  // namespace brisel
