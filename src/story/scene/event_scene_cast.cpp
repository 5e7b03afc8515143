/*
 * Casts the scene's roles and waits for their models. createAvatars goes through the roles in
 * order: each gets the player or his double, an NPC from the field, or a new actor, and is then
 * placed and put into event mode. Rotations follow once the whole cast stands, and NPCs left
 * without a part are terminated. A role that can't be filled is logged and left out, and the scene
 * plays on without it.
 */
#include "characters/camera/follow_camera.h"
#include "characters/model/char_shape.h"
#include "characters/monster/npc_base.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "map/area/area.h"
#include "map/map.h"
#include "story/scene/event_avatar.h"

namespace brisel {
namespace {

using Role = CEventSceneData::CAvatarChunk;

void reportNoAvatar(const Role& role) {
    log::error("can't create/find avatar!!:{}", MulId(role.id()));
}

CChar* createActor(const Role& role, const Vec3& start, const t_CharShape& look) {
    CChar* actor = CCharMgr::Instance()->create(e_ObjectType::Event, role.id(), start, 0, 0);
    if (actor) {
        actor->setCharShape(look);
    } else {
        reportNoAvatar(role);
    }
    return actor;
}

/// The player, taken out of the user's hands, or else a double in the same equipment.
CChar* castHero(const Role& role, const Vec3& start) {
    if (CPlayer* player = currentPlayer()) {
        if (CEventScene* scene = CEventScene::Instance()) scene->holdHero(*player);
        if (CFollowCamera* camera = player->camera()) {
            camera->setLerp(false);
            camera->setEnabled(false);
        }
        return player;
    }
    t_CharShape look;
    CCharMgr::createShape(look, *COwnData::Instance()->equipitembox().enumrate(true));
    return createActor(role, start, look);
}

/// `mNpc` names a monster, a town person or a bare shape.
const t_NpcShape* findNpcShape(MulId mNpc) {
    const CNpcStatusSrcMgr& data = *CNpcStatusSrcMgr::Instance();
    MulId shapeId = mNpc;
    // A monster wins over a town person with the same id. An id found in neither table is itself
    // taken as the shape id.
    if (const t_NpcSrcDataOne* monster = data.find(mNpc)) {
        shapeId = monster->m_mShapeId;
    } else if (const t_NpcTown* person = data.findTown(mNpc)) {
        shapeId = person->m_mShapeId;
    }
    const t_NpcShape* shape = data.findShape(shapeId);
    if (!shape) log::error("can't find npc shape data:{}[npc id = {}]", shapeId, mNpc);
    return shape;
}

CChar* castAvatar(const Role& role, const Vec3& start, const std::vector<CNpcBase*>& npcs) {
    const MulId id = role.id();
    // Settled before the reserved range is tested, so the player's id is accepted even if it lies
    // in that range.
    if (id == t_ScenePosition::PLAYER) return castHero(role, start);
    if (id.Upper() == t_ScenePosition::RESERVED_UPPER) {
        log::error("avatar id error!!:{}", id);
        reportNoAvatar(role);
        return nullptr;
    }
    for (CNpcBase* npc : npcs) {
        // The event mode marks an NPC as taken. If two roles ask for the same npcId and the field
        // has one such NPC, the first role gets it and the second gets a new actor; this needs
        // placeAvatar to run before the next role is cast.
        if (npc->npcId() == role.npcId() && !npc->isEventMode()) return npc;
    }
    const t_NpcShape* shape = findNpcShape(role.npcId());
    return shape ? createActor(role, start, CNpcBase::createShape(*shape, 0)) : nullptr;
}

void placeAvatar(const Role& role, CChar& chr, const Vec3& start) {
    chr.setPosition(start);
    chr.setSleep(false);
    // An actor whom the scene put to sleep with the field, or whom a frozen area holds, plays its part.
    if (const CEventScene* scene = CEventScene::Instance()) chr.holdSleep(false, *scene, CEventScene::HOLDER);
    if (CArea* area = CMap::Instance() ? CMap::Instance()->getArea() : nullptr) area->exemptFromBlock(chr);
    chr.setEventMode(true);
    // Flying is tested first, so it wins over diving. A role that only dives keeps the move type
    // it already has.
    if (role.isFly()) {
        chr.setMoveType(e_MoveType::FlyStop);
        chr.setAnimation(e_Animation::Fly, 1.0f, TABLE_CROSS_FADE, true);
    } else if (!role.isDive()) {
        chr.setMoveType(e_MoveType::Stop);
    }
    chr.transform()->setPosition(start);
    // An inactive role is cast and placed like the others, only hidden, so that an Active command
    // can show it later.
    chr.shape()->setHide(!role.isActive());
    chr.lateUpdate();
}

}  // namespace

void CEventScene::holdHero(CPlayer& player) {
    m_heroControl.take(&player, &CPlayer::setBlockControl, *this, HOLDER);
}

void CEventScene::createAvatars(const CEventSceneData& esd) {
    // Listed before any actor is created, so the new actors can neither be cast a second time nor
    // be terminated below.
    const std::vector<CNpcBase*> npcs = CCharMgr::Instance()->findNpcs();
    std::vector<std::pair<const Role*, CChar*>> cast;
    for (const Role& role : esd.avatars()) {
        const Vec3 start = role.position(nullptr);
        CChar* chr = castAvatar(role, start, npcs);
        if (!chr) continue;
        placeAvatar(role, *chr, start);
        if (role.id() == t_ScenePosition::PLAYER) m_player = chr;
        m_aAvatar.push_back(std::make_unique<CAvatar>(*chr, role.chunks()));
        // If two roles share an id, both avatars play, but findChar returns the later one.
        m_dcChar[role.id()] = chr;
        cast.emplace_back(&role, chr);
    }
    // Only now, since an avatar may face one that comes after it.
    for (const auto& [role, chr] : cast) chr->setRotation(role->rotation(*chr->transform()));
    for (CNpcBase* npc : npcs) {
        // Spares the cast, and also any NPC that was in event mode before the scene began.
        if (!npc->isEventMode()) npc->terminate();
    }
}

/// Passes over the avatars until none is loading: each one without a model, and each that is still loading, costs a
/// frame.
Routine CEventScene::awaitAvatarModels() {
    // One avatar still loading makes the whole list run again after the frame it cost. One without
    // a model costs its frame too, but doesn't ask for another pass. The list is indexed and its
    // size read anew, so nothing is carried over from before the wait.
    for (bool isLoading = true; isLoading;) {
        isLoading = false;
        for (size_t i = 0; i < m_aAvatar.size(); ++i) {
            const CAvatar& avatar = *m_aAvatar[i];
            if (avatar.exists() && avatar.shape().isLoaded()) continue;
            isLoading = isLoading || avatar.exists();
            co_await nextFrame();
        }
    }
}

}  // namespace brisel
