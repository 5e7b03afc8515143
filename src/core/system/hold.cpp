/*
 * Keeps the takers as references that turn null when a taker ends, and works out held or free from
 * those still alive. Ended entries may linger until `take`, `giveBack` or `settle` removes them,
 * so every question about holders skips them. The return values report a change of state, so that
 * an owner can act on the change alone.
 */
#include "core/system/hold.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace brisel {

namespace {

engine::Tracked* mutableTaker(const engine::Tracked& taker) {
    // A Ref only watches its object's life; the hold never changes a taker.
    return const_cast<engine::Tracked*>(&taker);
}

}  // namespace

bool Hold::take(const engine::Tracked& taker, std::string_view name) {
    // Read before the list changes. If the listed takers have all ended, the thing counts as free
    // and the result is true.
    const bool wasFree = !isHeld();
    std::erase_if(m_aTaker, [](const t_Taker& entry) { return !entry.taker; });
    // A taker that asks again adds no entry and keeps the name it gave first.
    if (!isHeldBy(taker)) m_aTaker.push_back({mutableTaker(taker), std::string(name)});
    return wasFree;
}

bool Hold::giveBack(const engine::Tracked& taker) {
    if (!isHeldBy(taker)) {
        // Logged only while somebody else holds it; giving back something free passes silently.
        if (isHeld()) engine::log::info("A release of {} by one who holds nothing is refused: {}", m_what, describe());
        return false;
    }
    std::erase_if(m_aTaker, [&](const t_Taker& entry) { return !entry.taker || entry.taker.get() == &taker; });
    return !isHeld();
}

bool Hold::set(bool held, const engine::Tracked& taker, std::string_view name) {
    return held ? take(taker, name) : giveBack(taker);
}

bool Hold::isHeld() const {
    return std::ranges::any_of(m_aTaker, [](const t_Taker& entry) { return entry.taker.get() != nullptr; });
}

bool Hold::isHeldBy(const engine::Tracked& taker) const {
    return std::ranges::any_of(m_aTaker, [&](const t_Taker& entry) { return entry.taker.get() == &taker; });
}

bool Hold::releaseAll() {
    const bool wasHeld = isHeld();
    m_aTaker.clear();
    return wasHeld;
}

bool Hold::settle() {
    // An empty list has nothing to report, so one release gives true only once: the next call
    // returns false.
    if (m_aTaker.empty()) return false;
    std::erase_if(m_aTaker, [](const t_Taker& entry) { return !entry.taker; });
    return m_aTaker.empty();
}

std::vector<std::string> Hold::takerNames() const {
    std::vector<std::string> names;
    for (const t_Taker& entry : m_aTaker) {
        if (entry.taker) names.push_back(entry.name);
    }
    return names;
}

std::vector<const engine::Tracked*> Hold::takers() const {
    std::vector<const engine::Tracked*> living;
    for (const t_Taker& entry : m_aTaker) {
        if (entry.taker) living.push_back(entry.taker.get());
    }
    return living;
}

std::string Hold::describe() const {
    const std::vector<std::string> names = takerNames();
    if (names.empty()) return m_what + " free";
    return m_what + " held by " + joinNames(names);
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // For three names, index 1 gets a comma and index 2, where 2 + 1 equals the size, gets
        // "and".
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace brisel
