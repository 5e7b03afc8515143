/*
 * Keeps the timed states of one character and turns them into changed stats and visible effects.
 * Adding a state, clearing the list or a state running out raises a flag, and recalc() does the
 * work that the flags ask for. update() ages the states, drops those that have run out and then
 * calls recalc(). set() and get() load and save the list as plain records of id and elapsed time.
 * An owner must be given through initialize() before update() does anything.
 */
#include "combat/abnormal_state.h"

#include <algorithm>

#include "characters/actor/char.h"
#include "characters/model/animation_event.h"
#include "characters/model/char_shape.h"
#include "combat/magic/abnormal_state_src.h"
#include "combat/magic/magic_effect_buffer.h"
#include "combat/magic/magic_effect_src_mgr.h"
#include "effects/effect_one.h"

namespace brisel {

CAbnormalStateOne::CAbnormalStateOne(const CAbnormalStateSrcOne& src, float fPastTime) : m_src(&src) {
    // The id and the elapsed time are all that is kept here. Length and effect are read through
    // m_src, so the source record must outlive the state.
    m_tData.m_mId = src.id();
    m_tData.m_tmPast = fPastTime;
}

void CAbnormalStateOne::update() {
    m_tData.m_tmPast += deltaTime();
}

float CAbnormalStateOne::length() const {
    return m_src->length();
}

const CMagicEffectSrc* CAbnormalStateOne::magiceffect() const {
    return m_src->magiceffect();
}

int CAbnormalStateBuffer::initialize(CChar* cOwner) {
    clear();
    if (!cOwner) {
        log::error("cOwner == NULL");
        return -1;
    }
    m_cOwner = cOwner;
    return 0;
}

void CAbnormalStateBuffer::clear() {
    // An empty list returns without raising the flags, which spares the owner a needless
    // recalculation.
    if (m_dicAbnormalState.empty()) return;
    m_dicAbnormalState.clear();
    m_bNeedToRecalc = m_bNeedToUpdateEffect = true;
}

int CAbnormalStateBuffer::add(uint32_t mId, float fPastTime) {
    const CMagicEffectSrcMgr* table = CMagicEffectSrcMgr::Instance();
    if (!table) {
        log::error("CMagicEffectSrcMgr == NULL");
        return -1;
    }
    const CAbnormalStateSrcOne* src = table->findAbnormalState(mId);
    if (!src) {
        log::error("CAbnormalStateSrcOne == NULL");
        return -2;
    }
    // Reached after both lookups, so an unknown id changes neither the list nor the flags.
    store({*src, fPastTime});
    m_bNeedToRecalc = true;
    return 0;
}

void CAbnormalStateBuffer::store(const CAbnormalStateOne& state) {
    // Each id appears once. Adding a state that is already running replaces its elapsed time
    // instead of stacking a second copy: one that has run for 3 seconds and is added again at 0
    // starts over.
    const auto running = std::ranges::find(m_dicAbnormalState, state.id(), &CAbnormalStateOne::id);
    if (running != m_dicAbnormalState.end()) {
        *running = state;
    } else {
        m_dicAbnormalState.push_back(state);
    }
}

bool CAbnormalStateBuffer::update() {
    if (!m_cOwner) {
        log::error("m_cOwner == NULL");
        return false;
    }
    for (CAbnormalStateOne& state : m_dicAbnormalState) state.update();
    if (std::erase_if(m_dicAbnormalState, std::mem_fn(&CAbnormalStateOne::hasRunOut)) > 0) m_bNeedToRecalc = true;
    return recalc();
}

bool CAbnormalStateBuffer::recalc() {
    if (m_bNeedToRecalc) {
        m_bNeedToUpdateEffect = true;
        // True means the stats were recalculated in this call. The effects then wait for the next
        // call, because their flag stays up: after an add, one update() changes the stats and the
        // following one the effects.
        if (calcMagicEffect() == 0) return true;
    }
    if (m_bNeedToUpdateEffect) updateEffect();
    return false;
}

int CAbnormalStateBuffer::calcMagicEffect() {
    m_bNeedToRecalc = false;
    if (!m_cOwner) {
        log::error("m_cOwner == NULL");
        return -1;
    }
    CMagicEffectBuffer& sum = m_cOwner->magic();
    // The sum is rebuilt from nothing each time, so a state that ended needs no subtraction.
    // calcStatus() must follow the loop to see the full sum.
    sum.clear();
    for (const CAbnormalStateOne& state : m_dicAbnormalState) {
        if (const CMagicEffectSrc* effect = state.magiceffect()) sum += *effect;
    }
    m_cOwner->calcStatus();
    return 0;
}

bool CAbnormalStateBuffer::updateEffect() {
    CCharShape* shape = m_cOwner ? m_cOwner->shape() : nullptr;
    CAnimationEvent* emitter = shape ? shape->animationEvent() : nullptr;
    // Returns with the flag still up, so a character that has no model yet is tried again on the
    // next call.
    if (!emitter) return false;

    std::vector<uint32_t> wanted;
    for (const CAbnormalStateOne& state : m_dicAbnormalState) {
        if (state.src().effect() != 0) wanted.push_back(state.src().effect());
    }
    std::vector<uint32_t> toStart = wanted;
    // Compares what plays with what is wanted. With 5 and 7 wanted and 7 and 9 playing, 7 goes on
    // undisturbed, 9 is released and 5 is started.
    for (IEffectOne* playing : emitter->playingEffect()) {
        if (!playing || playing->id() == 0) continue;
        if (std::ranges::find(wanted, playing->id()) != wanted.end()) {
            std::erase(toStart, playing->id());
        } else {
            playing->release();
        }
    }
    for (const uint32_t effect : toStart) emitter->play(effect);
    m_bNeedToUpdateEffect = false;
    return true;
}

void CAbnormalStateBuffer::set(const std::vector<t_AbnormalStateOne>& aASO) {
    m_dicAbnormalState.clear();
    const CMagicEffectSrcMgr* table = CMagicEffectSrcMgr::Instance();
    for (const t_AbnormalStateOne& saved : aASO) {
        if (const CAbnormalStateSrcOne* src = table ? table->findAbnormalState(saved.m_mId) : nullptr) {
            store({*src, saved.m_tmPast});
        } else {
            log::error("can't find abnormal state src one!!:{}", saved.m_mId);
        }
    }
    // Raised even when the new list is empty, so that the stats and effects of the replaced states
    // go away.
    m_bNeedToRecalc = m_bNeedToUpdateEffect = true;
    recalc();
}

std::vector<t_AbnormalStateOne> CAbnormalStateBuffer::get() const {
    std::vector<t_AbnormalStateOne> saved;
    for (const CAbnormalStateOne& state : m_dicAbnormalState) saved.push_back(static_cast<t_AbnormalStateOne>(state));
    return saved;
}

}  // namespace brisel
