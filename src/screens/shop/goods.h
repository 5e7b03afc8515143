#pragma once

#include "core/records/mul_id.h"
#include "items/catalogue/shop.h"

namespace brisel {

/// The window message that names healing, potions or bombs.
constexpr MulId goodsName(e_ShopItemKind kind) {
    switch (kind) {
    case e_ShopItemKind::Heal: return {100, 4, 10};
    case e_ShopItemKind::Potion: return {100, 4, 20};
    case e_ShopItemKind::Bomb: return {100, 4, 30};
    default: return {};
    }
}

}  // namespace brisel
