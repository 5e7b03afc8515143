/*
 * Turns scene positions into world points and facings, and eases a node towards them over time.
 * Both position and rotation resolve an id with its offset, while move and look blend from a start
 * to a target by the share that progress gives. Neither of those two stores anything between
 * calls, so the caller must pass the same start and begin time on every tick.
 */
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "map/map.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

const CChar* characterNamed(MulId id) {
    if (id == t_ScenePosition::PLAYER && currentPlayer()) return currentPlayer();
    return CEventScene::Instance() ? CEventScene::Instance()->findChar(id) : nullptr;
}

Vec3 registeredPosition(MulId id) {
    const CMap* map = CMap::Instance();
    return map ? map->getPosition(static_cast<uint8_t>(id.Middle()), static_cast<uint16_t>(id.Lower())).position
               : Vec3();
}

}  // namespace

Vec3 CEventScene::position(const t_ScenePosition& pos, const Node* trans) {
    const MulId id = pos.m_mId;
    if (id == t_ScenePosition::FACING) return trans ? trans->forward() : Vec3();
    if (id == t_ScenePosition::RELATIVE) {
        if (!trans) log::error("transform == null,can't relative position:{}", id);
        return trans ? trans->position() + pos.m_offset : pos.m_offset;
    }
    const bool isReserved = id.Upper() == t_ScenePosition::RESERVED_UPPER;
    if (!isReserved || id == t_ScenePosition::PLAYER) {
        if (const CChar* chr = characterNamed(id)) {
            return chr->transform() ? chr->transform()->position() + pos.m_offset : chr->position();
        }
    }
    // A player who was not found also ends up here. Without a map the registered point is the
    // origin, which leaves the offset alone.
    if (isReserved) return registeredPosition(id) + pos.m_offset;
    log::error("can't find position id:{}", id);
    return {};
}

Quat CEventScene::rotation(const t_ScenePosition& look, const Node& trans) {
    return engine::lookRotation(position(look, &trans) - trans.position());
}

void CEventScene::setTransform(Node& trans, const t_ScenePosition& pos, const t_ScenePosition& look) {
    // The position goes first, because rotation measures its direction from where the node then
    // stands.
    trans.setPosition(position(pos, &trans));
    trans.setRotation(rotation(look, trans));
}

std::optional<float> CEventScene::progress(float now, float begin, float length) {
    // None means finished, and a zero length leaves here before the division. With begin 2 and
    // length 4, a now of 3 gives 0.25 and a now of 6 gives none.
    if (length == 0.0f || begin + length <= now) return std::nullopt;
    return engine::clamp01((now - begin) / length);
}

bool CEventScene::move(Node* trans, const t_ScenePosition& pos, const Vec3& posOrg, const Vec3& posTgt, float now,
                       float begin, float length) {
    if (!trans) return false;
    // A relative target comes ready-made from the caller: resolved here, it would run ahead of the
    // moving node. Other targets are resolved on each call, so a walking character is followed.
    const Vec3 target = pos.m_mId == t_ScenePosition::RELATIVE ? posTgt : position(pos, trans);
    const std::optional<float> done = progress(now, begin, length);
    trans->setPosition(done ? engine::lerp(posOrg, target, *done) : target);
    return done.has_value();
}

bool CEventScene::look(Node* trans, const t_ScenePosition& posLook, const Quat& rotOrg, const Quat& rotTgt, float now,
                       float begin, float length) {
    if (!trans) return false;
    const Quat target = posLook.m_mId == t_ScenePosition::RELATIVE ? rotTgt : rotation(posLook, *trans);
    const std::optional<float> done = progress(now, begin, length);
    trans->setRotation(done ? engine::slerp(rotOrg, target, *done) : target);
    return done.has_value();
}

}  // namespace brisel
