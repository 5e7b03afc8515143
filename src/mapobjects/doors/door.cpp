/*
 * Plays the "open" clip of a door forwards or backwards so that its pose follows isLocked(), which
 * the derived classes answer. A cell's door checks the lock in its own tick, while a passage calls
 * open() and close(); both end in move(), which acts only on a change. Touches arrive through
 * enter() and are handed to the derived class's touch(). Once an event scene has taken the door,
 * the tick leaves it alone.
 */
#include "mapobjects/doors/door.h"

#include <algorithm>

#include "characters/actor/char.h"
#include "combat/hook_skill.h"
#include "effects/play_effect.h"
#include "engine/animation/animator.h"
#include "map/map.h"
#include "mapobjects/field.h"
#include "resources/sound/sound_ids.h"

namespace brisel {

void CDoor::created() {
    m_animation = node().componentInTree<engine::Animator>();
    m_animState = m_animation ? m_animation->state("open") : nullptr;
    if (m_animState) m_animState->wrap = engine::WrapMode::Hold;
}

// Area -1 marks a cell's door. The call is virtual, so a derived class that overrides the other
// overload has its setup run here too.
bool CDoor::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    m_mMap = mMap;
    return initialize(-1, type, dir, param);
}

bool CDoor::initialize(int noArea, uint8_t type, int dir, ObjectParams param) {
    m_noArea = noArea;
    // The parameters must be stored before isLocked() is asked, since the lock rules read them
    // from m_param.
    m_param.assign(param.begin(), param.end());
    setDoorState(!isLocked());
    if (param.size() >= 2 && CMap::Instance()) {
        CMap::Instance()->registPosition(type, param[1], node().position(), dir, noArea);
    }
    return true;
}

void CDoor::tick() {
    if (m_bEventSceneMode || !isGimmickActive()) return;
    move(!isLocked());
}

void CDoor::open() {
    move(true);
}

void CDoor::close() {
    move(false);
}

void CDoor::move(bool isOpen) {
    if (m_isOpen == isOpen) return;
    m_isOpen = isOpen;
    if (m_animState) {
        // A held clip's time runs on past its ends.
        m_animState->time = std::clamp(m_animState->time, 0.0f, m_animState->length());
        // Reversing the speed keeps the clip's time: a door closed again 0.4 s into opening runs
        // back from 0.4 s, without a jump.
        m_animState->speed = isOpen ? 1.0f : -1.0f;
        m_animState->weight = 1.0f;
        m_animState->enabled = true;
    }
    playEffect(isOpen ? seOpen() : seClose(), this);
}

void CDoor::setDoorState(bool isOpen) {
    m_isOpen = isOpen;
    if (!m_animState) return;
    m_animState->time = isOpen ? m_animState->length() : 0.0f;
    m_animState->speed = 0.0f;
    m_animState->weight = 1.0f;
    m_animState->enabled = true;
    // The pose is sampled while the state is enabled; disabling it afterwards leaves the door
    // standing still.
    m_animation->sample();
    m_animState->enabled = false;
}

void CDoor::setEventSceneOpen(bool isOpen) {
    if (m_bEventSceneMode) {
        move(isOpen);
    } else {
        setDoorState(isOpen);
    }
    m_bEventSceneMode = true;
}

// A door without the clip counts as fully open, as there is no motion to wait for.
bool CDoor::isFullyOpen() const {
    return !m_animState || m_animState->time >= m_animState->length();
}

void CDoor::enter(IObject& obj, Vec3) {
    if (auto* hook = dynamic_cast<CHookSkill*>(&obj)) {
        hook->setStopResult();
    } else if (CChar* chr = field::asChar(obj)) {
        touch(*chr);
    }
}

uint32_t CDoor::seOpen() const {
    return c_SE::DoorOpen;
}

uint32_t CDoor::seClose() const {
    return c_SE::DoorClose;
}

}  // namespace brisel
