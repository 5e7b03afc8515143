/*
 * Creates two people under one identifier and checks that the registry keeps the newer, even when
 * the older one is removed afterwards.
 */
#include "characters/town/npc_town.h"
#include "in_the_village.h"

namespace brisel::test {
namespace {

constexpr MulId VILLAGER{10, 0, 7};

using Registry = InTheVillage;

TEST_F(Registry, APersonWhoseIdentifierWentToANewerOneLeavesThatOneRegistered) {
    CCharMgr& registry = *CCharMgr::Instance();
    const uint64_t uid = UID::create();
    const Ref<CChar> older = registry.create(e_ObjectType::Town, uid, hero().position() + Vec3(3, 0, 0), 0, VILLAGER);
    const Ref<CChar> newer = registry.create(e_ObjectType::Town, uid, hero().position() + Vec3(-3, 0, 0), 0, VILLAGER);
    EXPECT_EQ(log.take("already exist char:"), 1u);
    ASSERT_TRUE(older && newer && older != newer);

    // The older one's removal looks up an identifier that now belongs to the newer; it has to be
    // refused and reported, or the newer would drop out of the registry.
    older->terminate();
    EXPECT_EQ(log.take("can't remove char:"), 1u);
    EXPECT_EQ(registry.find(uid), newer.get());
    registry.disappear(*newer, false);
    step();
    EXPECT_FALSE(newer);
    EXPECT_EQ(registry.find(uid), nullptr);
}

}  // namespace
}  // namespace brisel::test
