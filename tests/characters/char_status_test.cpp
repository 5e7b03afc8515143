#include <gtest/gtest.h>

#include "characters/player/player_status.h"

namespace brisel::test {
namespace {

TEST(CharStatus, DefenceIsThatOfTheElementTimesThatAgainstTheWeapon) {
    using Element = e_AttributeKind;
    CPlayerStatus status;
    status.set(e_CharStatus::DefNone, 0.5f);
    status.set(e_CharStatus::DefFire, 20.0f);
    status.set(e_CharStatus::DefMagNone, 3.0f);
    status.set(e_CharStatus::DefMagSword, 2.0f);
    const std::tuple<Element, e_WeaponType, float> CASES[] = {
        {Element::Fire, e_WeaponType::None, 20}, {Element::Fire, e_WeaponType::Sword, 40},
        {Element::Fire, e_WeaponType::Bow, 60},  {Element::Fire, e_WeaponType::Num, 20},
        {Element::None, e_WeaponType::None, 1},  {Element{-1}, e_WeaponType::Sword, 2}};
    for (const auto& [element, weapon, defence] : CASES) EXPECT_EQ(status.getDefence(0, element, weapon), defence);
    EXPECT_EQ(CCharStatus::getWeaponAtkMag(e_WeaponType{-1}), e_CharStatus::AtkMagNone);
}

TEST(CharStatus, OnlyZeroShowsAsZero) {
    for (const auto& [value, shown] : {std::pair{0.0f, 0}, {0.3f, 1}, {-5.0f, 1}, {12.9f, 12}, {1e20f, INT32_MAX}}) {
        EXPECT_EQ(CCharStatus::getStatusValue(value), shown) << value;
    }
}

}  // namespace
}  // namespace brisel::test
