/*
 * Plays the hero through touches, built from short walks that stop whenever something interrupts
 * them. `goUntil` is the core: it settles whatever holds the hero up, walks on, and repeats until
 * its condition holds. Entering areas, leaving by warps and opening chests are built on it, and
 * fights are handed to a `Fighter` that calls back to tend wounds. The game's singletons hold the
 * state, so it is asked for afresh at each step.
 */
#include "support/adventure/adventurer.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "core/util/brisel_utility.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "map/area/area.h"
#include "map/map.h"
#include "mapobjects/chests/treasure.h"
#include "mapobjects/warps/warp_gate.h"
#include "screens/hud/win_short_cut.h"
#include "screens/system/win_warp_gate.h"
#include "screens/system/win_warp_gate_mb.h"
#include "story/scene/event_scene.h"
#include "support/players/fighter.h"
#include "support/players/menu_user.h"
#include "support/players/pupil.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr int MOST_INTERRUPTIONS = 40;
constexpr int BLOWS_BEFORE_PICTURE = 10;
constexpr float THIRSTY_BELOW = 0.45f;
/// Out of reach of the blows of the monsters there are, the largest included.
constexpr float SAFE_TO_DRINK = 6.0f;

/// The lessons put the candle into slot 3 and the first equipment set into slot 4.
int slotFor(e_Treasure tool) {
    switch (tool) {
    case e_Treasure::PotionLevel: return 0;
    case e_Treasure::Hook: return 1;
    case e_Treasure::Candle: return 3;
    // All other tools share slot 2, so putting one there displaces another.
    default: return 2;
    }
}

/// The nearest living monster of the hero's area, or null.
CChar* nearestMonster() {
    const CPlayer& hero = Driver::hero();
    CChar* nearest = nullptr;
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->type() != e_ObjectType::Npc || chr->isDead() || chr->area() != hero.area()) continue;
        if (!nearest || distance(chr->position(), hero.position()) < distance(nearest->position(), hero.position()))
            nearest = chr;
    }
    return nearest;
}

bool isOnBar(e_Treasure tool) {
    // Looks only in the tool's own slot; the same tool elsewhere on the bar does not count.
    return COwnData::Instance()->getShortCutInfo(slotFor(tool)).m_eTreasure == tool;
}

bool isHeldUp() {
    // The field is tested first, so outside it neither hero nor map is consulted.
    return !Driver::isInField() || Driver::hero().blockInput() || Driver::hero().isDead() ||
           CMap::Instance()->isChangeArea() || findWindow<CMessageBox>();
}

/// A fight can lead the hero into a warp gate, which wakes or offers its journeys.
bool isAtGate() {
    return findWindow<CWinWarpGateMB>() || findWindow<CWinWarpGate>();
}

/// The gate that has caught the hero, if any.
CWarpGate* busyGate() {
    for (CWarpGate* gate : BriselUtility::getGameComponents<CWarpGate>()) {
        if (gate->state() != CWarpGate::e_Gate::None) return gate;
    }
    return nullptr;
}

/// Reads the gate's explanation, or goes nowhere.
void leaveGate(Driver& game) {
    if (Driver::takesTouches(findWindow<CWinWarpGateMB>()))
        game.tap<CWinWarpGateMB>(CWinWarpGateMB::BUTTON_OK);
    else if (Driver::takesTouches(findWindow<CWinWarpGate>()))
        game.tap<CWinWarpGate>(CWinWarpGate::BUTTON_OK);
    game.runUntil([] { return !isAtGate(); }, 5 * Driver::SECOND);
}

/// A two-handed sword counts for nothing: the shield stays on.
float worth(const CItemDataOne* item) {
    // An empty slot and a two-handed sword both give -1, so neither replaces the other.
    if (!item || item->isTowHandedWeapon()) return -1.0f;
    return item->isWeapon() ? item->attack(e_AttributeKind::None) : item->defence(e_AttributeKind::None);
}

}  // namespace

// Each round waits until the hero is free or something wants an answer, answers one thing, and
// looks again, because one answer can bring up the next message or scene.
void Adventurer::settle() {
    const auto needsAnswer = [] { return CEventScene::Instance() || findWindow<CMessageBox>() || isAtGate(); };
    Ref<CWarpGate> gate;
    while (isHeldUp()) {
        if (currentPlayer() && Driver::hero().isDead()) m_game.giveUp("the hero has fallen");
        m_game.runUntil([&] { return !isHeldUp() || needsAnswer(); });
        // Remembers the first gate found busy. By the end of the loop it may be idle again, and
        // `busyGate` would no longer find it.
        if (!gate) gate = busyGate();
        if (CEventScene::Instance())
            Pupil(m_game).watchScene();
        else if (findWindow<CMessageBox>())
            m_game.readMessage();
        else if (isAtGate())
            leaveGate(m_game);
        m_game.step(2);
    }
    if (gate) backOff(gate);
}

void Adventurer::backOff(const Ref<CWarpGate>& gate) {
    constexpr float CLEAR_OF_GATE = 1.6f * Grid::SIZE;
    // Stepping away has to wait until the gate is idle. It may also vanish meanwhile, so the
    // reference is tested again after the wait and during the run.
    m_game.runUntil([&] { return !gate || gate->state() == CWarpGate::e_Gate::None; }, 5 * Driver::SECOND);
    if (!gate) return;
    const Vec3 away = engine::flattened(Driver::hero().position() - gate->node().position());
    m_game.runAlong(away, Driver::SECOND, [&] {
        return !gate || length(engine::flattened(Driver::hero().position() - gate->node().position())) > CLEAR_OF_GATE;
    });
}

// Does nothing unless a potion is on the bar, one is left and the hero is free. With 20 hearts'
// worth of `maxhp`, 8 leads to a drink and 10 does not.
void Adventurer::drinkIfHurt() {
    const CPlayer& hero = Driver::hero();
    if (hero.isDead()) m_game.giveUp("the hero has fallen");
    const bool canDrink = isOnBar(e_Treasure::PotionLevel) && COwnData::Instance()->potion() > 0 && !isHeldUp();
    if (!canDrink || hero.hp() > hero.maxhp() * THIRSTY_BELOW) return;
    // A blow cuts a drink short, and the potion is gone: one who knows steps out of reach first.
    if (const Ref<CChar> monster = nearestMonster()) {
        const auto distanceToIt = [&] {
            // A monster that is gone counts as far enough away, which ends the run.
            return monster ? distance(monster->position(), hero.position()) : SAFE_TO_DRINK;
        };
        if (distanceToIt() < SAFE_TO_DRINK) {
            // The direction is fixed at the start and the run lasts a second at most, so the drink
            // may still be taken within reach.
            m_game.runAlong(engine::flattened(hero.position() - monster->position()), Driver::SECOND,
                            [&] { return distanceToIt() >= SAFE_TO_DRINK || isHeldUp(); });
        }
    }
    if (isHeldUp()) return;
    // This button is slot 0, where `slotFor` puts the potion; the two must change together.
    m_game.tap<CWinShortCut>(CWinShortCut::RENDERICON_ShortCut0);
    m_game.step(Driver::SECOND / 2);
}

void Adventurer::clearArea() {
    Fighter fighter(m_game);
    fighter.locksOn = m_game.locksOn;
    int blows = 0;
    // Called back by the fighter. The tenth call in one `clearArea` takes the picture and empties
    // the name, so it is taken once; a shorter fight leaves the name for the next one.
    fighter.tendWounds = [&] {
        if (++blows == BLOWS_BEFORE_PICTURE && !m_fightPicture.empty())
            m_game.screenshot(std::exchange(m_fightPicture, ""));
        drinkIfHurt();
    };
    do {
        settle();
        // Outdoors no door waits for the last monster, and one may be out of reach, over water or behind a thicket.
        if (CMap::Instance()->id().Upper() == CMap::WORLD)
            fighter.tryToClearArea(60 * Driver::SECOND);
        else
            fighter.clearArea();
    } while (!Driver::isInField());
    // Gives a message or scene that starts shortly after the fight time to appear before settling.
    m_game.step(Driver::SECOND);
    settle();
}

// If the condition already holds, nothing is settled, so the hero may still be held up on return.
// `leaveBy` and `enterAreaOf` rely on this, since their conditions come true during a change of
// area.
void Adventurer::goUntil(const Vec3& goal, const Driver::Condition& arrived) {
    for (int walks = 0; !arrived(); ++walks) {
        // Reached after 40 walks that did not arrive.
        if (walks == MOST_INTERRUPTIONS) m_game.giveUp("the walk is interrupted again and again");
        settle();
        m_game.walkToward(goal, [&] { return arrived() || isHeldUp(); });
    }
}

void Adventurer::goTo(const Vec3& goal, float within) {
    goUntil(goal, [&] { return !isHeldUp() && length(engine::flattened(Driver::hero().position() - goal)) <= within; });
}

void Adventurer::enterBlock(MulId block, int column, int row) {
    // Ends as soon as the map changes; the cell only gives the direction.
    goUntil(Driver::blockCell(block, column, row), [&] { return CMap::Instance()->id() == block; });
    clearArea();
}

void Adventurer::enterAreaOf(const Vec3& place) {
    // The next passage is looked up again after each room, until none is left to cross. If the
    // place is in the current area already, nothing is cleared.
    while (const std::optional<Vec3> passage = Driver::nextPassage(place)) {
        goUntil(*passage, [] { return CMap::Instance()->isChangeArea(); });
        clearArea();
    }
}

void Adventurer::leaveBy(const Vec3& warp) {
    const auto isAtWarp = [&] {
        // Being held up this close usually means that the warp has taken the hero. A message can
        // look the same, so the loop below checks the map's id and tries again.
        return isHeldUp() && length(engine::flattened(Driver::hero().position() - warp)) < Grid::SIZE;
    };
    const MulId before = CMap::Instance()->id();
    while (CMap::Instance()->id() == before) {
        goUntil(warp, isAtWarp);
        settle();
    }
}

void Adventurer::openChest(const Vec3& chest, const std::string& screenshot) {
    goTo(chest, 1.4f * Grid::SIZE);
    // A fight beside the chest may have run into it and opened it already.
    const CTreasure* found = Driver::chestAt(chest);
    // If no chest is found at the place, the driver is still asked to open it.
    if (found && !found->isLocked()) return;
    m_game.openChest(chest, screenshot);
}

void Adventurer::keepAtHand(e_Treasure tool) {
    if (!isOnBar(tool)) putToolOnBar(m_game, tool, slotFor(tool));
}

void Adventurer::use(e_Treasure tool, const Vec3& direction) {
    keepAtHand(tool);
    m_game.useTool(tool, direction);
    m_game.step(2 * Driver::SECOND);
}

void Adventurer::wearTheBest() {
    settle();
    COwnData& own = *COwnData::Instance();
    for (const e_EquipPart part : {e_EquipPart::Weapon, e_EquipPart::Shield, e_EquipPart::Armor, e_EquipPart::Head}) {
        std::shared_ptr<CItemDataOne> best = own.equipitembox().get(part);
        // Strictly better, so equal items cause no change. Equipping waits until the search is
        // over and does not disturb the list being walked.
        for (const auto& item : own.itembox().dcItemData())
            if (item->equipPart() == part && worth(item.get()) > worth(best.get())) best = item;
        if (best != own.equipitembox().get(part)) equip(m_game, best);
    }
}

}  // namespace brisel::test
