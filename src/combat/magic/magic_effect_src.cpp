/*
 * Turns a table record and a rate into concrete modifier values, and words them for display. Both
 * constructors go through set(), which keeps a pointer to the record for the id, name and rarity
 * and stores the rolled values itself. An effect without a record answers with zeros and empty
 * texts.
 */
#include "combat/magic/magic_effect_src.h"

#include "combat/magic/magic_effect_src_mgr.h"
#include "core/maths/saturate.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

std::string describeValue(const CMagicEffectSrc::t_Value& value) {
    const CMagicEffectSrcMgr* table = CMagicEffectSrcMgr::Instance();
    const std::string name = table ? table->getMagicEffectName(value.effect) : "";
    // K terms are fractions and shown as percent: 0.25 reads as +25%. The format adds the plus
    // only from 1 upwards, so a rounded 0 stands without a sign.
    if (value.term == e_MagicEffectTerm::K0 || value.term == e_MagicEffectTerm::K1) {
        const int percent = saturate(value.value * 100.0f);
        return CMessage::format(percent >= 1 ? "{0}+{1}%" : "{0}{1}%", name, percent);
    }
    const int amount = saturate(value.value);
    return CMessage::format(amount >= 1 ? "{0}+{1}" : "{0}{1}", name, amount);
}

}  // namespace

CMagicEffectSrc::CMagicEffectSrc(const t_PassiveSkill& tSkill) {
    const CMagicEffectSrcMgr* table = CMagicEffectSrcMgr::Instance();
    // Without a table the effect stays empty and no error is logged.
    if (!table) return;
    if (const t_MagicEffectSrc* source = table->find(tSkill.m_mId)) {
        set(*source, tSkill.m_rate);
    } else {
        log::error("can't find Magic Effect:{}", tSkill.m_mId);
    }
}

void CMagicEffectSrc::set(const t_MagicEffectSrc& tMES, float rate) {
    m_tMES = &tMES;
    m_rate = rate;
    // Lets set() be called again on an effect that is already filled.
    m_aValue.clear();
    for (const t_MagicEffectValue& range : tMES.m_aValue) {
        // Skipped modifiers leave no gap, so Length() can be smaller than the record's list and
        // the indexes can differ from it.
        if (range.m_kind == e_MagicEffect::None || range.m_kind >= e_MagicEffect::Num) continue;
        // A range from 10 to 20 at a rate of 0.5 gives 15. The rate isn't clamped, so one above 1
        // would pass the maximum.
        const float rolled = range.m_minValue + (range.m_maxValue - range.m_minValue) * rate;
        m_aValue.push_back({range.m_kind, range.m_term, rolled});
    }
}

CMagicEffectSrc::t_Value CMagicEffectSrc::at(int index) const {
    if (index < 0 || index >= Length()) {
        log::error("magic effect index is illegal:{}", index);
        // The default value is kind None, term K0 and 0, so a wrong index yields a modifier
        // without effect.
        return {};
    }
    return m_aValue[index];
}

uint32_t CMagicEffectSrc::id() const {
    return m_tMES ? m_tMES->m_mId : MulId::zero;
}

uint32_t CMagicEffectSrc::messageId() const {
    return m_tMES ? m_tMES->m_mMessage : MulId::zero;
}

int CMagicEffectSrc::rarity() const {
    return m_tMES ? m_tMES->m_rarity : 0;
}

bool CMagicEffectSrc::isSuffix() const {
    return m_tMES && (m_tMES->m_flag & t_MagicEffectSrc::Suffix) != 0;
}

std::string CMagicEffectSrc::name() const {
    return m_tMES ? CMessage::magiceffect->text(m_tMES->m_mMessage) : "";
}

std::string CMagicEffectSrc::ToString() const {
    std::string text;
    for (const t_Value& value : m_aValue) {
        // Breaks go between the lines only, so the text doesn't end with one.
        if (!text.empty()) text += '\n';
        text += describeValue(value);
    }
    return text;
}

}  // namespace brisel
