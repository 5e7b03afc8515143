/*
 * Gives each kind of door its lock rule and its answer to a character's touch. isLocked() is
 * worked out afresh from save flags, a timer or the current area, and CDoor turns the result into
 * motion. A touch may first change what the rule reads, by setting a flag, and then reports
 * whether the character passes.
 */
#include "mapobjects/doors/locks.h"

#include "characters/actor/char.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "map/map.h"
#include "mapobjects/field.h"
#include "story/story_mgr.h"

namespace brisel {
namespace {

constexpr uint16_t AREA_CLEARED = t_Flag::Kind_Local;

/// Doors let nobody through but the player, and the player only on its own feet.
bool mayUseDoors(const CChar& chr) {
    return chr.type() == e_ObjectType::Player && !chr.isKnockback();
}

e_EnterResult passOrSlide(const CChar& chr, const CDoor& door) {
    return mayUseDoors(chr) && !door.isLocked() ? e_EnterResult::Through : e_EnterResult::Sliding;
}

}  // namespace

// The base runs first even with too few parameters: isLocked() then answers true without reading
// them, so the door stands closed and the call returns false.
bool CDoorBossKey::initialize(int noArea, uint8_t type, int dir, ObjectParams param) {
    return CDoor::initialize(noArea, type, dir, param) && hasParameters();
}

bool CDoorBossKey::isLocked() const {
    return !hasParameters() || !field::checkFlag(m_param[1]);
}

void CDoorBossKey::touch(CChar& chr) {
    if (mayUseDoors(chr) && isLocked() && hasParameters() && field::checkFlag(m_param[2])) {
        // The flag is set before open(), so the lock rule already agrees with the motion and the
        // same touch lets the player through. The key's flag is left as it is.
        field::setFlag(m_param[1]);
        field::save();
        open();
    }
    chr.setEnterResult(passOrSlide(chr, *this));
}

bool CDoorLockedKey::initialize(int noArea, uint8_t type, int dir, ObjectParams param) {
    return CDoor::initialize(noArea, type, dir, param) && hasParameters();
}

bool CDoorLockedKey::isLocked() const {
    return !hasParameters() || !field::checkFlag(m_param[1]);
}

void CDoorLockedKey::touch(CChar& chr) {
    COwnData* own = COwnData::Instance();
    // A key is spent only while the door is locked, so 3 keys become 2 on the first touch and stay
    // 2 on later ones.
    if (mayUseDoors(chr) && isLocked() && hasParameters() && own && own->keynum() > 0) {
        own->setKeynum(own->keynum() - 1);
        own->setFlag(m_param[1]);
        open();
        // Saved last, so that the spent key and the opened door are stored together.
        own->save();
    }
    chr.setEnterResult(mayUseDoors(chr) && !isLocked() ? e_EnterResult::Through : e_EnterResult::Stop);
}

bool CDoorForFlag::isLocked() const {
    return !field::checkFlags(m_param, 1);
}

void CDoorForFlag::touch(CChar& chr) {
    chr.setEnterResult(passOrSlide(chr, *this));
}

void CDoorForFlagAndEvent::touch(CChar& chr) {
    CStoryMgr* story = CStoryMgr::Instance();
    // The story is asked before the flags, so a touch it answers stops the player even at an open
    // door.
    if (field::asPlayer(chr) && story && !m_param.empty() && story->onTalk(m_param[0])) {
        chr.setEnterResult(e_EnterResult::Stop);
    } else {
        CDoorForFlag::touch(chr);
    }
}

bool CDoorTime::initialize(int noArea, uint8_t type, int dir, ObjectParams param) {
    CDoor::initialize(noArea, type, dir, param);
    if (param.size() < 2) return false;
    m_tm = m_tmLock = param[1];
    return true;
}

void CDoorTime::tick() {
    // Counted down before the base tick, so the door starts to close in the very frame the time
    // runs out.
    if (m_tm > 0.0f) m_tm -= deltaTime();
    CDoor::tick();
}

void CDoorTime::touch(CChar& chr) {
    chr.setEnterResult(passOrSlide(chr, *this));
}

bool CDoorWipe::isLocked() const {
    const CMap* map = CMap::Instance();
    // A door of area 3 locks while the map's current area is 3 and the flag is unset; seen from
    // area 4 it is open.
    return map && m_noArea >= 0 && map->area() == m_noArea && !field::checkFlag(AREA_CLEARED);
}

}  // namespace brisel
