/*
 * Takes and returns the player, the area and the camera for a close view. setPlayer has to precede
 * hold and lookAt, which both work on the stored player, and finish returns everything in one
 * call.
 */
#include "mapobjects/close_look.h"

#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "core/maths/dir.h"
#include "map/area/area.h"
#include "mapobjects/field.h"

namespace brisel {
namespace {

constexpr float CAMERA_RETURN_SECONDS = 0.5f;

}  // namespace

Vec2 CloseView::angles(int dir) const {
    // Dir::South gives the bare offset; with 90 degrees a quarter and an offset of 30, the next
    // direction value gives 120.
    return {pitch, static_cast<float>(dir - Dir::South) * yawPerQuarter + yawOffset};
}

void CloseLook::setPlayer(CPlayer& player) {
    m_player = &player;
}

void CloseLook::hold() {
    setHeld(true);
}

void CloseLook::letGo() {
    setHeld(false);
}

bool CloseLook::isHolding() const {
    const CArea* area = m_areaBlock.get();
    return (m_player && m_player->inputHold().isHeldBy(*this)) || (area && area->blockHold().isHeldBy(*this));
}

void CloseLook::setHeld(bool held) {
    // Only the current player is addressed, so changing the player during a hold would leave the
    // former one blocked.
    if (m_player) m_player->setBlockControl(held, *this, m_name);
    m_areaBlock.set(held, field::currentArea(), &CArea::setBlock, *this, m_name);
}

void CloseLook::lookAt(Node* target, const CloseView& view, int dir) {
    m_camAnim.emplace(m_player ? m_player->camera() : nullptr, view.seconds, target, view.angles(dir), view.distance,
                      view.light.has_value(), view.light.value_or(Vec3()));
}

void CloseLook::lookAt(const Vec3& target, const CloseView& view, int dir) {
    m_camAnim.emplace(m_player ? m_player->camera() : nullptr, view.seconds, target, view.angles(dir), view.distance,
                      view.light.has_value(), view.light.value_or(Vec3()));
}

void CloseLook::restoreLights() {
    // Has to run before stopLooking, which discards the animation that is asked here.
    if (m_camAnim) m_camAnim->finish();
}

void CloseLook::finish() {
    restoreLights();
    stopLooking();
    if (m_player) {
        m_player->operation().resetCamera(CAMERA_RETURN_SECONDS);
        if (CCharShape* shape = m_player->shape()) shape->setHideWeapon(false);
        m_player->setAnimation(e_Animation::Idle);
    }
    // Outside the player test, so that the area is released even when the player is gone.
    letGo();
}

}  // namespace brisel
