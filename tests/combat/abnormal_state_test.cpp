/*
 * Follows one slowing state through a restart, a save and a reload, judged by the hero's move
 * speed. The list taken with get() outlives clear() and goes back in through set().
 */
#include "combat/abnormal_state.h"
#include "combat/fight_fixture.h"

namespace brisel::test {
namespace {

TEST_F(Fight, AbnormalStatesRestartExpireAndSurviveASave) {
    constexpr MulId CHILLED{0, 3, 2};
    CPlayer& hero = Driver::hero();
    CAbnormalStateBuffer& states = hero.abnormalstatebuffer();
    const auto isSlowed = [&] { return hero.status()->get(0, e_CharStatus::MoveSpeed) < 0.9f; };

    states.add(CHILLED, 0.0f);
    step(2 * SECOND);
    states.add(CHILLED, 0.0f);
    step(2 * SECOND);
    ASSERT_TRUE(isSlowed()) << "the second dose started its three seconds over";

    std::vector<t_AbnormalStateOne> saved = states.get();
    ASSERT_EQ(saved.size(), 1u);
    states.clear();
    step();
    EXPECT_FALSE(isSlowed());

    saved.emplace_back().m_mId = MulId(9, 9, 9);
    states.set(saved);
    EXPECT_EQ(log.take("009_009_00009"), 2u);
    // Two of its three seconds had passed at the save, so the state ends one second after set(),
    // give or take 3 frames.
    step(SECOND - 3);
    EXPECT_TRUE(isSlowed());
    step(6);
    EXPECT_FALSE(isSlowed());
}

}  // namespace
}  // namespace brisel::test
