/*
 * Checks how the status sheet combines defences and turns its values into the numbers on screen.
 * The last test opens a window with a list of two columns and fills it repeatedly, since cells
 * hidden for one set of values must show again for the next.
 */
#include <gtest/gtest.h>

#include "characters/player/player_status.h"
#include "ui/windows/window_fixture.h"

namespace brisel::test {
namespace {

TEST(CharStatus, DefenceIsThatOfTheElementTimesThatAgainstTheWeapon) {
    using Element = e_AttributeKind;
    CPlayerStatus status;
    status.set(e_CharStatus::DefNone, 0.5f);
    status.set(e_CharStatus::DefFire, 20.0f);
    status.set(e_CharStatus::DefMagNone, 3.0f);
    status.set(e_CharStatus::DefMagSword, 2.0f);
    // Fire against a sword is 20 * 2. The bow has no value of its own set and takes DefMagNone, 20
    // * 3, while None and Num leave the element's 20 alone. A defence of 0.5 is raised to 1, and
    // an unknown element counts as 1 too.
    const std::tuple<Element, e_WeaponType, float> CASES[] = {
        {Element::Fire, e_WeaponType::None, 20}, {Element::Fire, e_WeaponType::Sword, 40},
        {Element::Fire, e_WeaponType::Bow, 60},  {Element::Fire, e_WeaponType::Num, 20},
        {Element::None, e_WeaponType::None, 1},  {Element{-1}, e_WeaponType::Sword, 2}};
    for (const auto& [element, weapon, defence] : CASES) EXPECT_EQ(status.getDefence(0, element, weapon), defence);
    // An unknown weapon falls back to the entry for none.
    EXPECT_EQ(CCharStatus::getWeaponAtkMag(e_WeaponType{-1}), e_CharStatus::AtkMagNone);
}

TEST(CharStatus, OnlyZeroShowsAsZero) {
    // Anything but 0 shows as at least 1, even a negative value. Fractions are cut off, and what
    // exceeds an int stops at its maximum.
    for (const auto& [value, shown] : {std::pair{0.0f, 0}, {0.3f, 1}, {-5.0f, 1}, {12.9f, 12}, {1e20f, INT32_MAX}}) {
        EXPECT_EQ(CCharStatus::getStatusValue(value), shown) << value;
    }
}

TEST_F(WindowTest, StatusValuesFillTwoColumnsAndComeBackWhereAShorterListHadNone) {
    constexpr uint32_t LIST = 100;
    constexpr uint32_t NUMBERS[] = {LIST + 11, LIST + 21};
    LayoutBuilder layout(1);
    layout.ctrl(e_WinCtrlKind::LISTBOX, LIST, {0, 200}, {300, 400})
        .pair("CNTSZ", {300, 30})
        .chunk("CONTT", uint8_t{2}, NUMBERS[0], NUMBERS[1]);
    layout.ctrl(e_WinCtrlKind::TEXT, NUMBERS[0], {}, {100, 30})
        .ctrl(e_WinCtrlKind::TEXT, NUMBERS[1], {150, 0}, {100, 30});
    const SpyWindow& window = open(layout);
    const CWinCtrlBase& list = *window.find(LIST);

    // The same window shows one set of equipment after another.
    for (const auto& [count, shown] : {std::pair{5, "12345-"}, {3, "123-"}, {4, "1234"}, {1, "1-"}, {6, "123456"}}) {
        std::vector<CCharStatus::t_StatusValue> values;
        for (int value = 1; value <= count; ++value) values.push_back({e_AttributeKind::Fire, value});
        const float below = CCharStatus::setStatusValueToWinContents(*window.getContents(), LIST, true, values);
        std::string seen;
        for (int row = 0; row < list.count(); ++row) {
            for (const uint32_t id : NUMBERS) {
                const CWinCtrlBase& number = *list.getContentsFromIndex(row)->find(id);
                // A hidden cell reads as "-", so 5 values in three rows give "12345-".
                seen += number.hide() ? "-" : number.caption();
            }
        }
        EXPECT_EQ(seen, shown) << count;
        // The answer is the position below the last row: 5 values fill (5 + 1) / 2 = 3 rows of 30,
        // so it lies 90 below the list's top.
        EXPECT_EQ(below, list.position().y + 30.0f * static_cast<float>((count + 1) / 2)) << count;
    }
}

}  // namespace
}  // namespace brisel::test
