/*
 * Runs a character's timed commands in an event scene. Starting a command records its start time
 * and the values it sets out from; its optional then stays filled while it runs, and update
 * carries on whichever are filled. Moves, turns and scales are worked out from the scene's clock,
 * whereas a fade counts down its own remaining seconds. Position and rotation are written to both
 * the character and its node, so the two have to be kept in step.
 */
#include "story/scene/event_avatar.h"

#include "characters/actor/char.h"
#include "characters/model/char_shape.h"
#include "characters/task/char_mgr.h"
#include "map/map.h"

namespace brisel {
namespace {

/// The ground is looked for from so far above that no height of the target hides it.
constexpr float GROUND_SEARCH_HEIGHT = 65536.0f;
/// A move that ends higher above the ground than this leaves the avatar hovering.
constexpr float HOVER_CLEARANCE = 0.1f;

}  // namespace

CEventScene::CAvatar::CAvatar(CChar& chr, CEventSceneData::Chunks chunks)
    : m_chr(&chr), m_transform(chr.transform()), m_chunks(std::move(chunks)) {}

bool CEventScene::CAvatar::exists() const {
    return m_chr && m_transform && m_chr->shape();
}

CCharShape& CEventScene::CAvatar::shape() const {
    return *m_chr->shape();
}

void CEventScene::CAvatar::move(const CChunk& chunk) {
    const auto& command = chunk.data<t_ChunkAvatarMove>();
    m_chkMove.reset();
    // A move sets its own facing at once, so a turn still running would pull the avatar away from
    // it.
    m_chkTurn.reset();
    m_tmMove = chunk.time();
    m_posOrg = m_transform->position();
    m_posTgt = position(command.m_position, m_transform);
    face(rotation(command.m_look, *m_transform));
    if (command.m_mMotion != 0) setMotion(command.m_mMotion, 1.0f, TABLE_CROSS_FADE);

    if (command.m_length == 0.0f) {
        // The target's y is still a height above the ground here, so the test must precede the
        // addition below. With ground at 5, a y of 2 ends at 7 and hovers, while a y of 0 ends at
        // 5 and stands.
        m_chr->setMoveType(m_posTgt.y > 0.0f ? e_MoveType::FlyStop : e_MoveType::Stop);
        m_posTgt.y += groundUnder(m_posTgt);
        m_chr->setPosition(m_posTgt);
        m_transform->setPosition(m_posTgt);
        return;
    }
    // Stored only now, so that a move without length leaves nothing for updateMove to do.
    m_chkMove = command;
    if (command.m_position.m_offset.y != 0.0f) m_chr->setMoveType(e_MoveType::FlyMove);
}

void CEventScene::CAvatar::turn(const CChunk& chunk) {
    m_chkTurn = chunk.data<t_ChunkAvatarTurn>();
    m_tmRot = chunk.time();
    m_rotOrg = m_transform->rotation();
    m_rotTgt = rotation(m_chkTurn->m_look, *m_transform);
    if (m_chkTurn->m_mMotion != 0) setMotion(m_chkTurn->m_mMotion, 1.0f, TABLE_CROSS_FADE);
    // Without a length the turn is carried out now, at its own start time, rather than at the next
    // update.
    if (m_chkTurn->m_length == 0.0f) updateTurn(m_tmRot);
}

void CEventScene::CAvatar::scale(const CChunk& chunk) {
    m_chkScale = chunk.data<t_ChunkAvatarScale>();
    m_tmScl = chunk.time();
    m_sclOrg = m_transform->localScale();
    if (m_chkScale->m_length == 0.0f) updateScale(m_tmScl);
}

void CEventScene::CAvatar::fade(const CChunk& chunk) {
    shape().setShader(CCharMgr::Instance()->shaderAlpha());
    m_chkFade = chunk.data<t_ChunkAvatarFade>();
    m_tmFade = m_chkFade->m_length;
    // The fade sets out from the present alpha, so one that interrupts another goes on without a
    // jump.
    m_alphaFade = shape().ambientColor().a;
    // Handled here because updateFade divides by the length.
    if (m_tmFade != 0.0f) return;
    setAlpha(m_chkFade->m_alpha);
    m_chkFade.reset();
}

void CEventScene::CAvatar::setMotion(uint32_t mMotion, float spd, float crossFadeSpd) {
    if (mMotion <= static_cast<uint32_t>(e_Animation::DirectId)) {
        shape().setAnimation(static_cast<e_Animation>(mMotion), spd, crossFadeSpd);
    } else {
        shape().setMotion(mMotion, spd, crossFadeSpd);
    }
}

void CEventScene::CAvatar::update(float time, float deltaTime) {
    // The character can be terminated in the middle of a scene, and the steps below use its shape
    // and node unchecked.
    if (!exists()) return;
    if (m_chkMove) updateMove(time);
    if (m_chkTurn) updateTurn(time);
    if (m_chkScale) updateScale(time);
    if (m_chkFade) updateFade(deltaTime);
    m_lstEffect.update(deltaTime);
}

void CEventScene::CAvatar::updateMove(float time) {
    if (!CEventScene::move(m_transform, m_chkMove->m_position, m_posOrg, m_posTgt, time, m_tmMove,
                           m_chkMove->m_length)) {
        m_chkMove.reset();
        // With ground at 5, a target at 5.05 counts as standing and one at 5.2 as hovering.
        const bool isHovering = m_posTgt.y > groundUnder(m_posTgt) + HOVER_CLEARANCE;
        m_chr->setMoveType(isHovering ? e_MoveType::FlyStop : e_MoveType::Stop);
    } else if (!m_chr->isAir()) {
        // A walking avatar follows the ground between start and target; where no ground is found,
        // it keeps the height of the move.
        Vec3 onGround = m_transform->position();
        if (CMap::Instance()->getHeight(onGround, m_chr->radius(), GROUND_SEARCH_HEIGHT))
            m_transform->setPosition(onGround);
    }
    // Comes last, so that the character gets the height corrected for the ground.
    m_chr->setPosition(m_transform->position());
}

void CEventScene::CAvatar::updateTurn(float time) {
    if (!look(m_transform, m_chkTurn->m_look, m_rotOrg, m_rotTgt, time, m_tmRot, m_chkTurn->m_length))
        m_chkTurn.reset();
    face(m_transform->rotation());
}

void CEventScene::CAvatar::updateScale(float time) {
    const std::optional<float> done = progress(time, m_tmScl, m_chkScale->m_length);
    // An empty progress means the time is up, and the target is then set exactly instead of being
    // interpolated.
    m_transform->setLocalScale(done ? engine::lerp(m_sclOrg, m_chkScale->m_scale, *done) : m_chkScale->m_scale);
    if (!done) m_chkScale.reset();
}

void CEventScene::CAvatar::updateFade(float deltaTime) {
    m_tmFade = std::max(0.0f, m_tmFade - deltaTime);
    // Runs from the target back to the start, because the time left shrinks. From alpha 1 to 0 in
    // 2 seconds, after 0.5 the factor is 1.5 / 2 and alpha is 0.75; at the end the factor is 0,
    // which gives the target.
    const float alpha = engine::lerp(m_chkFade->m_alpha, m_alphaFade, m_tmFade / m_chkFade->m_length);
    setAlpha(alpha);
    if (m_tmFade > 0.0f) {
        // Lets a shape hidden by an earlier fade to 0 appear again while it fades in.
        shape().setHide(false);
        return;
    }
    m_chkFade.reset();
    if (alpha == 0.0f) shape().setHide(true);
}

void CEventScene::CAvatar::setAlpha(float alpha) {
    shape().setAmbientColor(shape().ambientColor().withAlpha(alpha));
}

void CEventScene::CAvatar::face(const Quat& rotation) {
    // Through the character, so that it goes on facing this way after the scene.
    m_chr->setRotation(rotation);
    m_transform->setRotation(rotation);
}

// Answers 0 where no ground is found, so that a move without length then takes the target's y as
// it stands.
float CEventScene::CAvatar::groundUnder(const Vec3& point) const {
    float height = 0.0f;
    return CMap::Instance()->getHeight(height, point, m_chr->radius(), GROUND_SEARCH_HEIGHT) ? height : 0.0f;
}

}  // namespace brisel
