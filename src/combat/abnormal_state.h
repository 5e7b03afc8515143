#pragma once

#include <vector>

#include "combat/abnormal_state_data.h"

namespace brisel {

class CAbnormalStateSrcOne;
class CChar;
class CMagicEffectSrc;

/// One timed condition of a character.
class CAbnormalStateOne {
public:
    CAbnormalStateOne(const CAbnormalStateSrcOne& src, float fPastTime);

    /// Grows older by one frame.
    void update();
    /// An age that is not a number, from a damaged save, has run out too.
    bool hasRunOut() const { return !(m_tData.m_tmPast < length()); }

    uint32_t id() const { return m_tData.m_mId; }
    float length() const;
    const CAbnormalStateSrcOne& src() const { return *m_src; }
    const CMagicEffectSrc* magiceffect() const;
    explicit operator t_AbnormalStateOne() const { return m_tData; }

private:
    const CAbnormalStateSrcOne* m_src;
    t_AbnormalStateOne m_tData;
};

/// The abnormal states of one character, and the only writer of its magic-effect buffer.
class CAbnormalStateBuffer {
public:
    int initialize(CChar* cOwner);
    void clear();
    /// Starts a state, or starts it over. The status follows at the next `update` or `recalc`.
    int add(uint32_t mId, float fPastTime);
    /// Ages and expires the states; true when the owner's status changed.
    bool update();
    /// Brings the status in line with the states and, one call later, the effects on the model.
    bool recalc();

    void set(const std::vector<t_AbnormalStateOne>& aASO);
    std::vector<t_AbnormalStateOne> get() const;
    void setNeedToUpdateEffect(bool need) { m_bNeedToUpdateEffect = need; }

private:
    void store(const CAbnormalStateOne& state);
    int calcMagicEffect();
    bool updateEffect();

    CChar* m_cOwner = nullptr;
    bool m_bNeedToRecalc = false;
    bool m_bNeedToUpdateEffect = false;
    std::vector<CAbnormalStateOne> m_dicAbnormalState;  ///< One for each identifier, oldest first.
};

}  // namespace brisel
