/*
 * Keeps the scene's characters registered by identifier and drives their frame. `create` makes or
 * reuses an object, initializes it and then registers it; `disappear` only terminates, and
 * `remove` does the unregistering. A monster's model is not destroyed there but goes into a cache
 * keyed by its record, from which `createMonster` takes it for the next one of that kind. An
 * identifier can pass to a newer character, so removal compares pointers before it erases an
 * entry.
 */
#include "characters/task/char_mgr.h"

#include "characters/actor/event_npc.h"
#include "characters/model/char_shape.h"
#include "characters/monster/npc_evil_eye.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/player/player.h"
#include "characters/town/npc_town.h"
#include "engine/render/shader.h"

namespace brisel {
namespace {

constexpr float FARTHEST_TARGET = 65536.0f;

bool isEvilEye(uint32_t mId) {
    const CNpcStatusSrcMgr* table = CNpcStatusSrcMgr::Instance();
    const t_NpcSrcDataOne* record = table ? table->find(mId) : nullptr;
    // The move kind is a field within the flags, so it is masked out and compared whole. An
    // unknown record counts as no evil eye and leads to a plain `CNpc`.
    return record && (record->m_flag & t_NpcFlag::MoveKind_Mask) == t_NpcFlag::MoveKind_EvilEye;
}

e_Relation relationOf(e_ObjectType eType) {
    if (eType == e_ObjectType::Npc) return e_Relation::Enemy;
    return eType == e_ObjectType::Town ? e_Relation::Middle : e_Relation::SideA;
}

}  // namespace

void CCharMgr::created() {
    if (m_instance) log::error("already exist CCharMgr");
    m_instance = this;
    m_shNormal = engine::Shader::find("Custom/Cubes");
    m_shAlpha = engine::Shader::find("Custom/CubesFade");
}

void CCharMgr::tick() {
    // Settling changes no registration, so the registry is walked without a copy.
    for (const auto& [uid, chr] : m_dicChar) chr->settleSleep();
    update();
    // Runs between the two passes, so that `lateUpdate` works with positions already pushed apart.
    collideCheck();
    lateUpdate();
    dispose();
}

void CCharMgr::destroyed() {
    // The instance pointer is still set while everything is released, so code that runs then can
    // reach the registry. It is cleared only if it is this object's, since `created` lets a newer
    // registry take it over.
    release();
    if (m_instance == this) m_instance = nullptr;
}

CChar* CCharMgr::create(e_ObjectType eType, uint64_t uid, Vec3 pos, int area, uint32_t mId) {
    CChar* registered = find(uid);
    if (registered) log::warning("already exist char:{}", uid);

    CChar* chr = nullptr;
    switch (eType) {
    case e_ObjectType::Player:
        // There is one player object, and it is reused. Under a new identifier its old entry has
        // to go, or the same object would be registered twice and be visited twice in each walk.
        if (m_cPlayer && m_cPlayer->uid() != uid) m_dicChar.erase(m_cPlayer->uid());
        if (!m_cPlayer) m_cPlayer = &make<CPlayer>();
        chr = m_cPlayer;
        break;
    case e_ObjectType::Npc: chr = &createMonster(registered, uid, mId); break;
    case e_ObjectType::Event: chr = &make<CEventNpc>(nullptr); break;
    case e_ObjectType::Town: {
        CNpcTown& person = make<CNpcTown>(nullptr);
        person.setCharShape(mId, uid);
        chr = &person;
        break;
    }
    default: return nullptr;
    }
    chr->initialize(area, relationOf(eType), uid, pos.x, pos.z, 0);
    // For an identifier in use this replaces the entry. The older object may live on, but `find`
    // no longer returns it.
    return m_dicChar[uid] = chr;
}

CChar& CCharMgr::createMonster(CChar* registered, uint64_t uid, uint32_t mId) {
    // The cast gives null both for a free identifier and for one held by something other than a
    // monster; either way a new monster is made, with a cached model if there is one.
    auto* npc = dynamic_cast<CNpc*>(registered);
    if (!npc) {
        CCharShape* cached = takeCachedShape(mId);
        npc = isEvilEye(mId) ? &make<CNpcEvilEye>(cached) : &make<CNpc>(cached);
    }
    npc->transform()->setLocalScale(engine::VEC3_ONE);
    npc->setCharShape(mId, uid, 0);

    // A reused model still looks as its last monster did when it had faded away.
    CCharShape& shape = *npc->shape();
    shape.setShader(m_shNormal);
    shape.setHide(false);
    shape.setAmbientColor(engine::COLOR_WHITE);
    return *npc;
}

CCharShape* CCharMgr::takeCachedShape(uint32_t mId) {
    std::vector<Ref<CCharShape>>* cached = m_cacheNpcShape.get(mId);
    if (!cached) return nullptr;
    // Cached references can have become null, and they are dropped before the list is judged
    // empty.
    std::erase(*cached, nullptr);
    if (cached->empty()) return nullptr;
    CCharShape* shape = cached->front();
    // `moveNpcCache` appends, so the front is the model that has waited longest. Taking it off the
    // list keeps two monsters from sharing it.
    cached->erase(cached->begin());
    shape->resetScale();
    return shape;
}

void CCharMgr::disappear(CChar& chr, bool) {
    if (m_dicChar.contains(chr.uid())) {
        chr.terminate();
    } else {
        log::warning("can't remove char:{}", chr.uid());
    }
}

void CCharMgr::remove(CChar& chr) {
    if (auto* npc = dynamic_cast<CNpc*>(&chr)) {
        // Returns before the node is destroyed below, because the model has to survive for reuse.
        moveNpcCache(*npc);
        return;
    }
    // A person whose identifier has gone to a newer one must not unregister that one.
    if (find(chr.uid()) == &chr) {
        m_dicChar.erase(chr.uid());
    } else {
        log::warning("can't remove char:{}", chr.uid());
    }
    // Done before the node goes, as `chr` may not outlive it and `player` must not return a
    // dangling pointer.
    if (&chr == m_cPlayer) m_cPlayer = nullptr;
    if (Node* node = chr.gameObject()) node->destroyNow();
}

void CCharMgr::moveNpcCache(CNpc& npc) {
    if (find(npc.uid()) == &npc) m_dicChar.erase(npc.uid());
    m_cacheNpcShape[npc.npcId()].emplace_back(npc.shape());
    npc.setActive(false);
}

void CCharMgr::release() {
    // Comes first because monsters released here can still put their models into the cache, which
    // is emptied right after. In the other order those models would be left behind.
    CTaskMgr::release();
    for (const auto& [mId, shapes] : m_cacheNpcShape) {
        for (CCharShape* shape : shapes) {
            if (shape) shape->node().destroyNow();
        }
    }
    m_cacheNpcShape.clear();
    m_dicChar.clear();
    m_cPlayer = nullptr;
}

CChar* CCharMgr::find(uint64_t uid) const {
    CChar* const* found = m_dicChar.get(uid);
    return found ? *found : nullptr;
}

std::vector<CChar*> CCharMgr::charList() const {
    std::vector<CChar*> list;
    list.reserve(m_dicChar.size());
    for (const auto& [uid, chr] : m_dicChar) list.push_back(chr);
    return list;
}

void CCharMgr::giveBackSleep(const engine::Tracked& taker) const {
    // Walks a copy, so a change to the registry during `holdSleep` cannot upset the loop.
    for (CChar* chr : charList()) {
        if (chr->sleepHold().isHeldBy(taker)) chr->holdSleep(false, taker, {});
    }
}

std::vector<CNpcBase*> CCharMgr::findNpcs() const {
    std::vector<CNpcBase*> npcs;
    for (const auto& [uid, chr] : m_dicChar) {
        if (auto* npc = dynamic_cast<CNpcBase*>(chr)) npcs.push_back(npc);
    }
    return npcs;
}

int CCharMgr::count(e_ObjectType eType) const {
    return static_cast<int>(
        std::ranges::count_if(m_dicChar, [&](const auto& entry) { return entry.second->type() == eType; }));
}

int CCharMgr::countChild(const CChar* parent) const {
    return static_cast<int>(std::ranges::count_if(m_dicChar, [&](const auto& entry) {
        const auto* npc = dynamic_cast<const CNpc*>(entry.second);
        // A null `parent` counts the monsters that have no parent.
        return npc && npc->parent() == parent;
    }));
}

CChar* CCharMgr::searchNearTarget(const CChar& own, e_TargetType) const {
    CChar* nearest = nullptr;
    float best = FARTHEST_TARGET;
    for (const auto& [uid, chr] : m_dicChar) {
        if (chr->isDead() || chr->type() == e_ObjectType::Player) continue;
        // Height is left out: a target 3 to the side and 10 above is 3 away.
        const float distance = length(engine::flattened(chr->position() - own.position()));
        // Being strict, this keeps the character registered earlier when two are equally far, and
        // it leaves the result null if nobody is nearer than `FARTHEST_TARGET`.
        if (distance < best) {
            best = distance;
            nearest = chr;
        }
    }
    return nearest;
}

}  // namespace brisel
