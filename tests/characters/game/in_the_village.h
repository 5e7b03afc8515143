/*
 * Base fixture for tests that need a hero in a running game: `SetUp()` removes every other
 * character and puts him on a known cell. The helpers return only when their result can be used,
 * running frames until models or hit spheres are there.
 */
#pragma once

#include "characters/model/player_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/records/uid.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_box.h"
#include "items/inventory/item_data_one.h"
#include "support/play.h"

namespace brisel::test {

/// A new game, with the hero facing north on open ground and nobody near.
class InTheVillage : public Play {
protected:
    static constexpr MulId VILLAGE{250, 5, 3};
    static constexpr MulId SWORD{1, 16, 0};
    static constexpr MulId GREATSWORD{1, 17, 0};
    static constexpr MulId SHIELD{1, 24, 0};
    static constexpr Vec2 THUMB{375.0f, 420.0f};

    void SetUp() override {
        newGame();
        for (CChar* chr : CCharMgr::Instance()->charList()) {
            if (chr != &hero()) chr->terminate();
        }
        teleport(blockCell(VILLAGE, 7, 8));
    }

    static std::shared_ptr<CItemDataOne> newItem(uint32_t id) {
        // An id of 0 gives a null item, which stands for an empty hand in `equip()`.
        return id != 0 ? COwnData::Instance()->itembox().create(id, 0) : nullptr;
    }

    void equip(uint32_t weapon, uint32_t shield = 0) {
        const EquipItems items{newItem(weapon), newItem(shield)};
        CEquipItemBox& set = COwnData::Instance()->equipitembox();
        set.update(set.status(), items);
        // The hero doesn't follow the equipment box by himself here; his model is rebuilt from it
        // and may take several frames to load.
        hero().updateEquip();
        runUntil([] { return hero().shape()->isLoaded(); });
        step();
    }

    /// A character of that record beside the hero, with its hit spheres.
    CChar& add(e_ObjectType type, uint32_t id, Vec3 offset) {
        // A fresh identifier keeps the newcomer from clashing with a character already registered.
        CChar& chr = *CCharMgr::Instance()->create(type, UID::create(), hero().position() + offset, hero().area(), id);
        runUntil([&] { return !chr.hitbounds().empty(); });
        return chr;
    }
};

}  // namespace brisel::test
