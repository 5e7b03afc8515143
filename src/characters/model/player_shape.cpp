/*
 * Keeps four hand-held tools on the player's model and decides, from the motion being started,
 * whether the hands show a tool, the weapons or nothing. The tool models are referenced at
 * creation, and the shape doesn't count as loaded while one of them is still loading. Each build
 * then hangs the tools on their bones, after the base class has made the skeleton. From there,
 * setMotion and setAnimation choose a hand state first and pass the motion on to the base class
 * afterwards.
 */
#include "characters/model/player_shape.h"

#include "characters/model/char_anim_mgr.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "combat/hook_skill.h"
#include "combat/skill/battle_skill.h"
#include "resources/models/mesh_mgr.h"

namespace brisel {
namespace {

using HandState = CPlayerShape::e_HandState;

struct ToolKind {
    HandState shownIn;
    MulId model;
    FiveCC bone;
};

// Row i describes m_aTool[i], so the order here and the one noted at that member must stay the
// same.
constexpr std::array<ToolKind, 4> TOOL_KINDS{{
    {HandState::Candle, {5, 0, 18}, CCharAnimMgr::BONE_RightWeapon},
    {HandState::Hook, {5, 0, 19}, CCharAnimMgr::BONE_RightWeapon},
    {HandState::Shoot, {5, 0, 21}, CCharAnimMgr::BONE_LeftWeapon},
    {HandState::Hammer, {5, 0, 22}, CCharAnimMgr::BONE_RightWeapon},
}};

// The candle shares its motion with other uses, so the skill under way has to tell them apart.
// Without a player or a running skill the answer is false.
bool isUsingCandle() {
    const CPlayer* player = currentPlayer();
    const CBattleSkill* skill = player ? player->battle().current() : nullptr;
    return skill && skill->id() == SkillConst::CandleSkill;
}

HandState handStateFor(uint32_t fcMotion) {
    switch (fcMotion) {
    case CPlayerShape::mtnHook:
    case CPlayerShape::mtnHookAtk: return HandState::Hook;
    case CPlayerShape::mtnShoot: return HandState::Shoot;
    case CPlayerShape::mtnHammner: return HandState::Hammer;
    case CPlayerShape::mtnDrink: return HandState::None;
    case CPlayerShape::mtnUse: return isUsingCandle() ? HandState::Candle : HandState::None;
    // Motions that name no tool bring the weapons back.
    default: return HandState::Normal;
    }
}

}  // namespace

void CPlayerShape::created() {
    CMeshMgr* models = CMeshMgr::Instance();
    // Without the manager the tools keep empty resources, which areToolsLoading and affectShape
    // both pass over.
    if (!models) return;
    for (size_t i = 0; i < m_aTool.size(); ++i) m_aTool[i].resource = models->reference(TOOL_KINDS[i].model, true);
}

void CPlayerShape::destroyed() {
    CCharShape::destroyed();
    for (Tool& tool : m_aTool) releaseResource(tool.resource);
}

bool CPlayerShape::areToolsLoading() const {
    return std::ranges::any_of(m_aTool, [](const Tool& tool) {
        // Only LOADING holds the model back; a tool in another state, or with no resource, doesn't
        // block it.
        return tool.resource && tool.resource->state() == CResourceBase::e_State::LOADING;
    });
}

bool CPlayerShape::hasResources() const {
    return CCharShape::hasResources() && !areToolsLoading();
}

bool CPlayerShape::isLoaded() const {
    return CCharShape::isLoaded() && !areToolsLoading();
}

void CPlayerShape::affectShape() {
    CCharShape::affectShape();
    if (!root()) return;
    for (size_t i = 0; i < m_aTool.size(); ++i) {
        Tool& tool = m_aTool[i];
        // A tool whose node still exists is kept, so a repeated call doesn't hang a second copy on
        // the hand.
        if (tool.node || !tool.resource) continue;
        tool.node = tool.resource->instantiate(true);
        if (!tool.node) continue;
        Node* hand = getTransform(TOOL_KINDS[i].bone);
        tool.node->setParent(hand ? hand : root(), engine::Keep::LocalPlacement);
        if (TOOL_KINDS[i].shownIn == HandState::Hook) bindHook(*tool.node);
    }
    // Forced, because new nodes must be switched even when the hand state hasn't changed since the
    // last build.
    updateHandState(true);
}

void CPlayerShape::bindHook(Node& hook) {
    m_cHookSkill = hook.componentInTree<CHookSkill>();
    if (m_cHookSkill) {
        m_cHookSkill->initialize(currentPlayer());
    } else {
        log::error("can't find component:CHookSkill");
    }
}

void CPlayerShape::updateHandState(bool bForce) {
    if (!bForce && m_eHandState == m_eOldHandState) return;
    m_eOldHandState = m_eHandState;
    // For None, as when drinking, the weapons go out of sight and no row of TOOL_KINDS matches, so
    // the hands end up empty.
    enableWeaponRenderers(m_eHandState == HandState::Normal && !hideWeapon());
    // The hook skill is reset before its node is shown.
    if (m_eHandState == HandState::Hook && m_cHookSkill) m_cHookSkill->cancel();
    for (size_t i = 0; i < m_aTool.size(); ++i) {
        if (m_aTool[i].node) m_aTool[i].node->setActive(TOOL_KINDS[i].shownIn == m_eHandState);
    }
}

void CPlayerShape::setMotion(uint32_t fcMotion, float motionSpeed, float crossFade, bool bForce) {
    m_eHandState = handStateFor(fcMotion);
    updateHandState(false);
    CCharShape::setMotion(fcMotion, motionSpeed, crossFade, bForce);
}

void CPlayerShape::setAnimation(e_Animation eAnimation, float motionSpeed, float crossFade, bool bForce) {
    // Animations chosen from the table always put the tools away, even in the middle of a tool's
    // motion.
    m_eHandState = HandState::Normal;
    updateHandState(false);
    CCharShape::setAnimation(eAnimation, motionSpeed, crossFade, bForce);
}

}  // namespace brisel
