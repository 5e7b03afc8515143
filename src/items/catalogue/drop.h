#pragma once

#include <memory>

#include "items/catalogue/item_src_data.h"

namespace brisel {

class CItemDataOne;

struct t_DropResult {
    int nGold = 0;
    int nHeart = 0;
    int nPotion = 0;
    int nBomb = 0;
    std::shared_ptr<CItemDataOne> ido;
};

/// Rolls what a defeated monster leaves.
class CDrop {
public:
    explicit CDrop(const t_Drop& tDrop) : m_tDrop(tDrop) {}

    uint32_t id() const { return m_tDrop.m_mId; }
    void drop(int level, t_DropResult& res) const;

    /// The number of successes in `n` tries.
    static int calc(int n, float rate);
    static int calc(float rate);

private:
    int rollGold(int level, float boost) const;

    t_Drop m_tDrop;
};

}  // namespace brisel
