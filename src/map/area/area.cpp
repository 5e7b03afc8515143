/*
 * Runs one area of the map: its monster groups, townspeople, doors and mesh, and the freezing of
 * it all while someone holds the area. Groups wait in a sleeping list, move to a running list when
 * time, damage or a kill wakes them, and leave it once destroyed; with none left, the area is
 * cleared. `initialize` has to come first, and `setPopData` then builds the groups. The cleared
 * flag lies in the player's data, not in the area, so activation sets it afresh.
 */
#include "map/area/area.h"

#include "characters/model/char_shape.h"
#include "characters/monster/npc_data.h"
#include "characters/player/player.h"
#include "characters/spawn/npc_pop_ctrl.h"
#include "characters/task/char_mgr.h"
#include "characters/town/npc_town.h"
#include "combat/projectiles/missile_mgr.h"
#include "core/records/uid.h"
#include "core/save/own_data.h"
#include "core/save/save_data.h"
#include "effects/effect_mgr.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "mapobjects/doors/change_area_block.h"
#include "mapobjects/map_object.h"
#include "screens/menu/win_menu.h"
#include "story/scene/event_scene.h"
#include "story/story_mgr.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

// Adding `t_Flag::Not` to the flag's number makes the same call clear it.
void setWipeOutFlag(bool cleared) {
    if (COwnData::Instance()) COwnData::Instance()->setFlag(t_SaveData::WIPE_OUT | (cleared ? 0 : t_Flag::Not));
}

// Compares identity, not content: the character is converted to its `Tracked` base by way of
// `CTask`, and the two addresses are compared.
bool isTaker(const CChar& chr, const engine::Tracked& taker) {
    return static_cast<const engine::Tracked*>(static_cast<const CTask*>(&chr)) == &taker;
}

}  // namespace

bool CArea::initialize(e_MapState state, CAreaMesh& am, int no, MulId mId, const Vec3& offset, const t_PopData* pd,
                       std::shared_ptr<t_FloorSaveData> tSaveData) {
    m_am = &am;
    m_no = no;
    m_mId = mId;
    m_oftGx = saturate(offset.x * Grid::SIZE_INV);
    m_oftGy = saturate(offset.z * Grid::SIZE_INV);
    m_popdata = pd;
    m_floorsavedata = std::move(tSaveData);
    m_fTime = 0.0f;
    // `blockName` reads `m_no`, so the number must be stored before this; the townspeople below
    // are created with it too.
    m_block = Hold(blockName());
    if (state != e_MapState::EventScene) {
        for (const t_PopTownNpc& person : am.popnpctowns()) popTownNpc(person);
    }
    return true;
}

void CArea::destroyed() {
    // An area that goes frozen would leave the missiles stopped for the next; its other holds end with it.
    if (m_bSleep && CBattleSkillMissileMgr::Instance()) CBattleSkillMissileMgr::Instance()->setStop(false, *this, "");
    m_block.releaseAll();
    for (const Group& group : std::exchange(m_dicPopCtrl, {})) group->release();
    if (!CCharMgr::Instance()) return;
    // The area keeps uids rather than pointers, so a person who is already gone is simply not
    // found.
    for (const uint64_t uid : m_lstNpcTown) {
        if (CChar* person = CCharMgr::Instance()->find(uid)) person->terminate();
    }
}

void CArea::tick() {
    const CMap* map = CMap::Instance();
    if (!map || map->isLoading() || map->isChangeArea() || CEventScene::Instance()) return;
    // Groups run before the clock moves, so the first tick still sees time 0, which
    // `activePopCtrl` passes on to the groups it starts.
    updateQuest(deltaTime());
    m_fTime += deltaTime();
}

bool CArea::popTownNpc(const t_PopTownNpc& person) {
    if (!CCharMgr::Instance()) return false;
    auto* npc = dynamic_cast<CNpcTown*>(
        CCharMgr::Instance()->create(e_ObjectType::Town, UID::create(), person.m_pos, m_no, person.m_npcTown->m_mId));
    if (!npc) return false;
    npc->setRect(person.m_rx, person.m_ry);
    // A motion of 0 means that none is set; any other motion also marks the person as sitting.
    if (person.m_fcMotion != 0) {
        if (npc->shape()) npc->shape()->setMotion(person.m_fcMotion);
        npc->setSitting(true);
    }
    npc->setAngle(Dir::angle[person.m_dir]);
    m_lstNpcTown.push_back(npc->uid());
    return true;
}

t_FloorSaveData* CArea::floorsavedata() const {
    // An area without groups answers null even when it has a record, so `onCleared` sets no repop
    // time for it.
    return m_popdata && !m_popdata->m_aPops.empty() ? m_floorsavedata.get() : nullptr;
}

bool CArea::isWipeout() const {
    return COwnData::Instance() && COwnData::Instance()->checkFlag(t_SaveData::WIPE_OUT);
}

void CArea::setActive(bool active) {
    setEnabled(active);
    node().setActive(active);
    setActiveDoors(active);
    if (m_am) {
        // A block of the world stays in sight from its neighbours.
        const bool onWorldMap = CMap::Instance() && CMap::Instance()->mapState() == e_MapState::WorldMap;
        if (!onWorldMap) m_am->node().setActive(active);
        if (active) {
            for (IMapObject* object : m_am->mapObjects()) object->onActive();
        }
    }
    // The flag may still describe the area that was active before, so it is matched to this one's
    // groups.
    if (active) setWipeOutFlag(!hasGroups());
}

void CArea::setActiveDoors(bool active) const {
    if (!m_am) return;
    for (const Ref<CChangeAreaBlock>& trigger : m_am->changeareablocks()) {
        if (trigger) trigger->setActive(active);
    }
}

void CArea::setScale(float scale) const {
    // Scales the height alone; width and depth stay at 1.
    if (m_am) m_am->node().setLocalScale({1.0f, scale, 1.0f});
}

void CArea::setBlock(bool block, const engine::Tracked& taker, std::string_view name) {
    if (block) {
        m_block.take(taker, name);
        freeze(taker);
    } else if (m_block.giveBack(taker)) {
        thaw();
    } else if (m_bSleep && CCharMgr::Instance()) {
        // A speaker whose talk has ended under another's hold, as the menu's, waits with the rest.
        for (CChar* chr : CCharMgr::Instance()->charList()) {
            if (isTaker(*chr, taker)) joinBlock(*chr);
        }
    }
}

void CArea::settleBlock() {
    m_block.settle();
    // This also retries a thaw that a sale has put off: nobody holds the block by then, but
    // `m_bSleep` is still set.
    if (m_bSleep && !m_block.isHeld()) thaw();
}

void CArea::freeze(const engine::Tracked& taker) {
    // A further taker finds the area already asleep and just gains its own exemption below.
    if (!m_bSleep) applyBlock(true);
    // The one who speaks keeps moving while the rest of the area waits for the talk.
    if (!CCharMgr::Instance()) return;
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (isTaker(*chr, taker)) exemptFromBlock(*chr);
    }
}

void CArea::exemptFromBlock(CChar& chr) {
    // Only this area's hold is lifted; a character that sleeps for another holder goes on
    // sleeping.
    if (chr.sleepHold().isHeldBy(*this)) chr.holdSleep(false, *this, blockName());
}

void CArea::thaw() {
    if (!m_bSleep) return;
    // The sale's menu holds the area and the player until enough has been sold. Without one nobody could sell or give
    // them back, and the area would stay frozen for good: it thaws.
    const bool isSelling = COwnData::Instance() && !COwnData::Instance()->verifyItemBoxCapacity() &&
                           CWinMenu::holdFieldForSale(this, currentPlayer());
    if (!isSelling) applyBlock(false);
}

namespace {

// Characters of other types, such as the player, are not put to sleep by the area's block.
bool sleepsWithTheArea(const CChar& chr) {
    const e_ObjectType type = chr.type();
    return type == e_ObjectType::Npc || type == e_ObjectType::Event || type == e_ObjectType::Town;
}

}  // namespace

void CArea::joinBlock(CChar& chr) {
    if (m_bSleep && sleepsWithTheArea(chr)) chr.holdSleep(true, *this, blockName());
}

// Taking and releasing use the same owner and name, so each call with false undoes the holds of
// the one with true.
void CArea::applyBlock(bool block) {
    const std::string name = blockName();
    if (CEffectMgr::Instance()) CEffectMgr::Instance()->setBlock(block, *this, name);
    m_bSleep = block;
    setEnabled(!block);
    if (CBattleSkillMissileMgr::Instance()) CBattleSkillMissileMgr::Instance()->setStop(block, *this, name);
    if (CCharMgr::Instance()) {
        for (CChar* chr : CCharMgr::Instance()->charList()) {
            if (sleepsWithTheArea(*chr)) chr->holdSleep(block, *this, name);
        }
    }
    if (m_am) {
        for (IMapObject* object : m_am->mapObjects()) object->setBlock(block);
    }
}

std::string CArea::blockName() const {
    return fmt::format("area {}'s block", m_no);
}

void CArea::setPopData() {
    // A negative repop time asks for a renewed record before the groups are built from it.
    if (m_popdata && m_floorsavedata && m_floorsavedata->m_tmRepop < 0.0f && CMap::Instance()) {
        m_floorsavedata = CMap::Instance()->renewFloorSaveData(*m_floorsavedata, *m_popdata);
    }
    setPopData(m_popdata, m_floorsavedata);
}

void CArea::setPopData(const t_PopData* pd, std::shared_ptr<t_FloorSaveData> fsd) {
    m_lstPopSleep.clear();
    m_lstPopActive.clear();
    m_dicPopCtrl.clear();
    if (!pd) return;
    if (!fsd) fsd = CMap::createSaveData(m_mId, *pd);

    // One index pairs a group's template with its saved state, so the shorter list sets the limit.
    for (uint32_t i = 0; i < std::min(pd->m_aPops.size(), fsd->m_aPopSaveData.size()); ++i) {
        // A group's record keeps the whole floor record alive.
        std::shared_ptr<t_PopSaveData> saved(fsd, &fsd->m_aPopSaveData[i]);
        if (saved->m_state == e_PopState::Destruct) continue;
        const auto group = std::make_shared<CNpcPopCtrl>(i, *this, pd->m_aPops[i], std::move(saved));
        // Destroyed groups are left out of the chain: if the second of three is destroyed, the
        // first links to the third. The link is a raw pointer, kept valid because `m_dicPopCtrl`
        // owns the groups.
        if (!m_dicPopCtrl.empty()) m_dicPopCtrl.back()->setNext(group.get());
        m_dicPopCtrl.push_back(group);
    }
    m_lstPopSleep = m_dicPopCtrl;
    // A flag left set would keep `updateQuest` from calling `onCleared`. If there are no groups to
    // run, the next line sets it again at once.
    setWipeOutFlag(false);
    updateQuest(0.0f);
}

void CArea::updateQuest(float deltaTime) {
    wakeGroups([this](CNpcPopCtrl& group) { return group.isActive(m_fTime); });
    runGroups(deltaTime);
    if (!isWipeout() && !hasGroups()) onCleared();
}

/// Asks each group that is still asleep once. Starting one can kill monsters, and so come back in here.
void CArea::wakeGroups(const std::function<bool(CNpcPopCtrl&)>& wakes) {
    // The loop walks a copy, because starting a group erases it from the list.
    for (const Group& group : std::vector(m_lstPopSleep)) {
        // The position is looked up anew each time. If starting A kills a monster and that wakes
        // B, the outer loop no longer finds B and does not start it twice.
        const auto place = std::ranges::find(m_lstPopSleep, group);
        if (place != m_lstPopSleep.end() && wakes(*group))
            activePopCtrl(static_cast<int>(place - m_lstPopSleep.begin()));
    }
}

void CArea::runGroups(float deltaTime) {
    for (size_t i = 0; i < m_lstPopActive.size();) {
        // This copy keeps the group alive after it is erased from the list below.
        const Group group = m_lstPopActive[i];
        if (!group->isDestruct() && group->empty()) group->destruct();
        const bool isOver = group->isDestruct();
        if (isOver) {
            log::info("pop ctrl deleted");
            std::erase(m_lstPopActive, group);
        }
        // Being over or wiped out is passed along the chain, one link per group.
        if ((isOver || group->isWipeout()) && group->next()) group->next()->wipeOut();
        // After an erase the next group has moved to position `i`, so the index advances only when
        // the group stays.
        if (!isOver) {
            group->update(deltaTime);
            ++i;
        }
    }
}

void CArea::onCleared() {
    // Set first, because this flag is what stops `updateQuest` from coming here again on the next
    // tick.
    setWipeOutFlag(true);
    if (CMap::Instance()) CMap::Instance()->playBgm();
    // An area that is already empty at time 0 counts as cleared, but the story is not told.
    if (m_fTime > 0.0f && CStoryMgr::Instance()) CStoryMgr::Instance()->onWipeout();
    // Zero means that no repop time is set yet; a time already recorded is not pushed back.
    if (t_FloorSaveData* saved = floorsavedata(); saved && saved->m_tmRepop == 0.0f) {
        saved->m_tmRepop = m_fTime + WipeRepopInterval;
    }
}

bool CArea::activePopCtrl(int iIndex) {
    if (iIndex < 0 || iIndex >= std::ssize(m_lstPopSleep)) {
        log::error("can't active npc pop ctrl!");
        return false;
    }
    const Group group = m_lstPopSleep[iIndex];
    m_lstPopSleep.erase(m_lstPopSleep.begin() + iIndex);
    // Such a group ends those that are running. It joins the list afterwards, so it does not end
    // itself.
    if (group->autoDestruct()) {
        for (const Group& running : std::vector(m_lstPopActive)) running->destruct();
    }
    // The group is listed before it begins, so that calls which come back in here during `begin`
    // already find it running.
    m_lstPopActive.push_back(group);
    group->begin(m_fTime == 0.0f);
    return true;
}

void CArea::optimizePopCtrl() {
    for (const Group& group : std::vector(m_lstPopActive)) group->optimize();
}

void CArea::onDamaged(uint32_t mNpcId, float fHpRate) {
    // The asking itself hands the event to the sleeping groups; those that answer true are
    // started.
    wakeGroups([=](CNpcPopCtrl& group) { return group.damaged(mNpcId, fHpRate); });
}

void CArea::onKilled(uint32_t mNpcId) {
    wakeGroups([=](CNpcPopCtrl& group) { return group.killed(mNpcId); });
}

}  // namespace brisel
