/*
 * Packs magic effects, the messages for their kinds and the abnormal states into one record. An
 * effect's `on` and `suffix` keys are folded into its flags by hand, and the general import
 * handles its remaining keys.
 */
#include "combat/magic/magic_effect_src_mgr.h"
#include "pack/frame/packer.h"

namespace pack {
namespace {

brisel::t_MagicEffectSrc importMagicEffect(Packer& packer, const Source::Entry& entry) {
    brisel::t_MagicEffectSrc effect;
    effect.m_mId = effect.m_mMessage = packer.declare("magic effect", entry.key);
    // Set before the import, so that an effect which gives no rarity still has this value when it
    // is tested below.
    effect.m_rarity = brisel::t_MagicEffectSrc::UNLISTED;
    for (const Source& category : entry.value["on"].items()) {
        // Each category sets one bit: number 3 gives 0x8. The remainder is taken before the shift,
        // because shifting a 32-bit value by 32 or more is undefined.
        effect.m_flag |= 1u << static_cast<uint32_t>(category.as<brisel::e_ItemCategory>()) % 32;
    }
    if (entry.value.get("suffix", false)) effect.m_flag |= brisel::t_MagicEffectSrc::Suffix;
    packer.importInto(effect, entry.value.without({"on", "suffix"}));
    // Only items show the name of an effect.
    if (effect.m_rarity != brisel::t_MagicEffectSrc::UNLISTED)
        packer.refer("MGEF message", effect.m_mMessage, entry.key.where());
    return effect;
}

const Kind MAGIC_EFFECTS("magic", [](Packer& packer) {
    using namespace brisel;
    t_MagicEffectHeader file;
    for (const Source::Entry& entry : packer.loadEntries("magic", "effects")) {
        // An effect is added only after its import has finished, so one that throws leaves no
        // half-filled entry.
        packer.attempt([&] { file.m_aMES.push_back(importMagicEffect(packer, entry)); });
    }
    for (const auto& [kind, message] : packer.loadEntries("magic", "kinds")) {
        t_MagicEffectMessage& name = file.m_aMEM.emplace_back();
        name.m_kind = kind.as<e_MagicEffect>();
        name.m_mMessage = packer.refer("MGEF message", message);
    }
    file.m_aAS = packer.importTable("magic", "states", &t_AbnormalState::m_mId, "abnormal state",
                                    {{"mMagicEffect", "magic effect"}, {"mEffect", "effect"}});
    packer.package(CMagicEffectSrcMgr::PACKAGE).addRecord("magic", file);
});

}  // namespace
}  // namespace pack
