#pragma once

#include "combat/magic/magic_effect_src_mgr.h"
#include "items/catalogue/item_src_mgr.h"
#include "ui/messages/message.h"

namespace brisel::test {

template <class T>
std::vector<uint8_t> encoded(const T& record) {
    CWriteVariable writer;
    record.write(writer);
    return writer.copybuffer();
}

/// Bytes from pairs of hexadecimal digits; blanks are skipped.
std::vector<uint8_t> hexBytes(std::string_view text);

/// A small catalogue with round numbers, and the magic effects and texts that it needs.
class ItemTables {
public:
    static constexpr MulId RELIC{0, 1, 1};      ///< the stand-by item
    static constexpr MulId SWORD{1, 16, 0};     ///< attack 10..30, price 100, two tries for skills
    static constexpr MulId HEIRLOOM{1, 16, 1};  ///< the same with `FIERY` and `LUCK` fixed
    static constexpr MulId GREEDY{1, 16, 2};    ///< twelve tries, from a list of twelve skills without values
    static constexpr MulId SHIELD{1, 24, 0};    ///< defence 30, block 0.2
    static constexpr MulId MAIL{1, 1, 0};       ///< defence 20

    // The skills of rarity 0 are the candidates of a sword in this order: FIERY, WET, LUCK, OILED.
    static constexpr MulId FIERY{2, 0, 0};  ///< fire attack 20%..40%
    static constexpr MulId WET{2, 0, 1};    ///< water attack 20%..40%
    static constexpr MulId LUCK{2, 0, 2};   ///< a suffix: 10..30 hit points
    static constexpr MulId OILED{2, 0, 3};  ///< water defence 50%
    static constexpr MulId KEEN{2, 1, 0};   ///< rarity 1: attack 10%

    static constexpr MulId DROP{3, 0, 0};
    static constexpr MulId REWARD{4, 0, 0};  ///< 25 gold and a shield
    static constexpr MulId EMPTY_REWARD{4, 0, 1};
    static constexpr MulId WORDED_REWARD{4, 0, 2};  ///< nothing, with a message of its own

    ItemTables();

    CMessage messages;
    CMagicEffectSrcMgr magic;
    CItemSrcMgr items;
};

}  // namespace brisel::test
