/*
 * Assembles the running game on the persistent node: creation adds the component managers, loads
 * the windows and queues the data managers, and the base class then initialises them from a
 * routine. Only when that is finished does `initialize` create the player's data and the tutorial,
 * so both are null until then. Scene changes come back through two hooks, one that empties
 * characters and map, one that applies the settings again. Teardown repeats that emptying before
 * the base releases the managers.
 */
#include "core/system/main_system.h"

#include "characters/model/char_anim_mgr.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/task/char_mgr.h"
#include "combat/combination_attack.h"
#include "combat/magic/magic_effect_src_mgr.h"
#include "combat/skill_mgr.h"
#include "core/save/own_data.h"
#include "core/save/system_save_data.h"
#include "core/system/share_controller.h"
#include "effects/cube/cube_particle_mgr.h"
#include "effects/effect_mgr.h"
#include "effects/model/model_effect_mgr.h"
#include "effects/particle/particle_effect_mgr.h"
#include "engine/platform/files.h"
#include "items/catalogue/item_src_mgr.h"
#include "map/map.h"
#include "story/quest_mgr.h"
#include "story/scene/event_scene_data_mgr.h"
#include "story/story_mgr.h"
#include "story/tutorial/tutorial_mgr.h"
#include "ui/messages/message.h"
#include "ui/window_mgr.h"

namespace brisel {

CMainSystem::CMainSystem() = default;
CMainSystem::~CMainSystem() = default;

void CMainSystem::created() {
    m_systemsavedata = std::make_unique<CSystemSaveData>(engine::dataFolder() + "/system.bin");
    CMainSystemBase::created();
    // A second main system stops here with no managers attached, and `destroyed` tells it from the
    // real one by the same instance check.
    if (Instance()) return log::error("already exist CMainSystem");
    Singleton<CMainSystem>::becomeInstance();

    attachManagers();
    // The window manager exists only once `attachManagers` has added it, hence the order.
    CWindowMgr::Instance()->load("windows");
    addDataManagers();
}

void CMainSystem::attachManagers() {
    attachWindowManagers();
    Node& self = node();
    self.addComponent<CParticleEffectMgr>();
    self.addComponent<CCubeParticleMgr>();
    self.addComponent<CModelEffectMgr>();
    self.addComponent<CCharMgr>();
    self.addComponent<CMap>();
    m_share = &self.addComponent<CShareController>();
}

// Start-up initialises these in the order listed, and before the managers that are components,
// which join the list only when the node starts.
void CMainSystem::addDataManagers() {
    addManager(std::make_unique<CMessage>());
    addManager(std::make_unique<CCharAnimMgr>());
    addManager(std::make_unique<CSkillMgr>());
    addManager(std::make_unique<CNpcStatusSrcMgr>());
    addManager(std::make_unique<CCombinationAttackMgr>());
    addManager(std::make_unique<CMagicEffectSrcMgr>());
    addManager(std::make_unique<CItemSrcMgr>());
    addManager(std::make_unique<CEffectMgr>());
    addManager(std::make_unique<CEventSceneDataMgr>());
    addManager(std::make_unique<CStoryMgr>());
    addManager(std::make_unique<CQuestMgr>());
}

void CMainSystem::initialize() {
    CMainSystemBase::initialize();
    m_cOwnData = std::make_unique<COwnData>();
    m_cTutorialMgr = std::make_unique<CTutorialMgr>();
    // The window captions come from `CMessage`, a data manager, so this must wait until start-up
    // has been through them.
    bindWindowSystem();
    if (!m_systemsavedata->exist()) m_systemsavedata->save();
    // The defaults apply even when they could not be written.
    if (!m_systemsavedata->load()) m_systemsavedata->update();
}

void CMainSystem::tick() {
    CMainSystemBase::tick();
    if (m_cTutorialMgr) m_cTutorialMgr->update();
}

void CMainSystem::destroyed() {
    if (m_cTutorialMgr) m_cTutorialMgr->release();
    // Characters, maps and windows use the data managers to the last.
    if (Instance() == this) {
        OnChangeScene();
        if (auto* windows = CWindowMgr::Instance()) windows->release();
        CVariable::removeCrypt();
        WinColor::resetColors();
    }
    CMainSystemBase::destroyed();
    Singleton<CMainSystem>::resignInstance();
}

CShareController* CMainSystem::share() const {
    return isWarp() || isEventLoad() ? nullptr : m_share.get();
}

// Runs at teardown as well as at a scene change, so each manager is looked up and checked for
// null.
void CMainSystem::OnChangeScene() {
    if (auto* characters = CCharMgr::Instance()) characters->release();
    if (auto* map = CMap::Instance()) map->clear();
}

void CMainSystem::OnChangedScene(const std::string&) {
    m_systemsavedata->update();
}

}  // namespace brisel
