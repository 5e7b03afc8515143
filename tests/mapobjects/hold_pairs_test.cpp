// Two who pause the field at once: whichever gives back first, what the other holds stays held, and once both have
// given back the field is free.
#include <functional>

#include "combat/projectiles/missile_mgr.h"
#include "effects/effect_mgr.h"
#include "mapobjects/close_look.h"
#include "mapobjects/object_test.h"
#include "screens/hud/win_main.h"
#include "screens/menu/win_menu.h"
#include "screens/quest/quest_banner.h"
#include "screens/system/win_share.h"
#include "story/tutorial/tutorial_base.h"

namespace brisel::test {
namespace {

/// A lesson that holds the hero as the first lesson's steps do.
class HoldingLesson : public CTutorialScript {
public:
    using CTutorialBase::blockCamera;
    using CTutorialBase::blockInput;
    std::string_view name() const override { return "the lesson"; }

private:
    void runStep() override {}
};

/// What a taker holds of the field.
enum Holds : unsigned { Input = 1, Camera = 2, AreaBlock = 4, HeroSleep = 8 };

struct Taker {
    std::string name;
    unsigned holds;
    /// It needs the hero's hands free to take: it is a touch, a walk or a button of the field's.
    bool needsFreeHands;
    std::function<void()> take;
    std::function<void()> giveBack;
};

class HoldPairs : public Objects {
protected:
    struct SilentShareSheet : engine::ShareSheet {
        void share(const std::string&, const std::string&, const std::string&) override {}
    };

    void SetUp() override {
        options.shareSheet = std::make_shared<SilentShareSheet>();
        Objects::SetUp();
    }

    static CArea& area() { return *CMap::Instance()->getArea(); }

    /// Names what of `holds` is free.
    static std::string freeOf(unsigned holds) {
        std::string free;
        if ((holds & Input) && !hero().blockInput()) free += " input";
        if ((holds & Camera) && !hero().blockCamera()) free += " camera";
        if ((holds & AreaBlock) && !area().block()) free += " area";
        if ((holds & HeroSleep) && !hero().sleep()) free += " sleep";
        return free;
    }
    static std::string heldOf(unsigned holds) {
        std::string held;
        if ((holds & Input) && hero().blockInput()) held += " " + hero().inputHold().describe();
        if ((holds & Camera) && hero().blockCamera()) held += " " + hero().cameraHold().describe();
        if ((holds & AreaBlock) && area().block()) held += " " + area().blockHold().describe();
        if ((holds & HeroSleep) && hero().sleep()) held += " " + hero().sleepHold().describe();
        return held;
    }

    /// The hold calls that a taker without a touch of its own makes, for `taker`.
    std::function<void()> holdsOf(const engine::Tracked& taker, std::string name, unsigned holds, bool held) {
        return [=, &taker] {
            if (holds & AreaBlock) area().setBlock(held, taker, name);
            if (holds & Input) hero().setBlockInput(held, taker, name);
            if (holds & Camera) hero().setBlockCamera(held, taker, name);
            if (holds & HeroSleep) hero().holdSleep(held, taker, name);
        };
    }

    std::vector<Taker> takers() {
        lesson.initialize();
        look.setPlayer(hero());
        const unsigned control = Input | Camera;
        return {
            {"a lesson", control, false,
             [this] {
                 lesson.blockInput(true);
                 lesson.blockCamera(true);
             },
             [this] {
                 lesson.blockInput(false);
                 lesson.blockCamera(false);
             }},
            {"a sign", control | AreaBlock, true, [this] { look.hold(); }, [this] { look.letGo(); }},
            {"a talk", control | AreaBlock, true, holdsOf(talk, "Odo's talk", control | AreaBlock, true),
             holdsOf(talk, "Odo's talk", control | AreaBlock, false)},
            {"a share", AreaBlock | HeroSleep, false,
             holdsOf(window<CWinShare>(), "the share", AreaBlock | HeroSleep, true),
             holdsOf(window<CWinShare>(), "the share", AreaBlock | HeroSleep, false)},
            {"the menu", AreaBlock | HeroSleep, true, [this] { tap<CWinMain>(CWinMain::BUTTON_Menu); },
             [this] { tap<CWinMenu>(CWinMenu::BUTTON_Back); }},
            {"an area change", control, true, holdsOf(change, "the area change", control, true),
             holdsOf(change, "the area change", control, false)},
            {"an in-map warp", control, true,
             [this] { ASSERT_TRUE(CMap::Instance()->warp(hero(), hero().position(), area().no())); },
             [this] { step(2 * SECOND); }},
            {"a scene in place", control, false, holdsOf(scene, "the scene", control, true),
             holdsOf(scene, "the scene", control, false)},
            {"a quest banner", control | AreaBlock, false, [this] { bannerHold.take(banner); },
             [this] { bannerHold.giveBack(banner); }},
        };
    }

    HoldingLesson lesson;
    CloseLook look{"the signpost"};
    engine::Tracked talk, change, scene, banner;
    CQuestFieldHold bannerHold;
};

TEST_F(HoldPairs, WhatTheOtherHoldsStaysHeldWhicheverGivesBackFirst) {
    const std::vector<Taker> all = takers();
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Two who need the hero's hands cannot meet; one who does comes first.
            if (all[i].needsFreeHands && all[j].needsFreeHands) continue;
            const Taker& first = all[j].needsFreeHands ? all[j] : all[i];
            const Taker& second = &first == &all[i] ? all[j] : all[i];
            for (const bool firstGivesBackFirst : {true, false}) {
                const Taker& early = firstGivesBackFirst ? first : second;
                const Taker& late = firstGivesBackFirst ? second : first;
                SCOPED_TRACE(first.name + " then " + second.name + "; " + early.name + " gives back first");
                first.take();
                step();
                second.take();
                step();
                EXPECT_EQ(freeOf(first.holds | second.holds), "");
                early.giveBack();
                step();
                EXPECT_EQ(freeOf(late.holds), "") << "after " << early.name << " gave back";
                late.giveBack();
                step();
                EXPECT_EQ(heldOf(Input | Camera | AreaBlock | HeroSleep), "") << "at the end";
            }
        }
    }
}

// Another area may become current while the field is held, as a warp in the map makes it: each taker gives back
// the area that it froze, which would otherwise keep the effects and the missiles stopped everywhere.
TEST_F(HoldPairs, EachGivesBackTheAreaThatItFrozeWhicheverIsCurrentThen) {
    look.setPlayer(hero());
    std::unique_ptr<engine::Tracked> ending;
    const std::vector<std::tuple<std::string, std::function<void()>, std::function<void()>>> freezers = {
        {"a sign", [this] { look.hold(); }, [this] { look.letGo(); }},
        {"the menu", [this] { tap<CWinMain>(CWinMain::BUTTON_Menu); },
         [this] { tap<CWinMenu>(CWinMenu::BUTTON_Back); }},
        {"a quest banner", [this] { bannerHold.take(banner); }, [this] { bannerHold.giveBack(banner); }},
        {"a share", [this] { tap<CWinShare>(CWinShare::BUTTON_Share); }, [this] { readMessage(); }},
        // An area that is no longer current settles its own hold too.
        {"one that ends", [&] { area().setBlock(true, *(ending = std::make_unique<engine::Tracked>()), "it"); },
         [&] { ending.reset(); }},
    };
    CArea& frozen = area();
    const int elsewhere = frozen.no() + 1;
    // As a warp in the map puts him, with nobody to fight there.
    const auto moveTo = [this](int area) {
        CMap::Instance()->setArea(area);
        teleport(roomCell(area, 3, 3));
        strikeMonsters();
    };
    for (const auto& [name, take, giveBack] : freezers) {
        SCOPED_TRACE(name);
        take();
        step();
        ASSERT_TRUE(frozen.block());
        moveTo(elsewhere);
        giveBack();
        // Until the windows have faded.
        step(SECOND / 2);
        EXPECT_FALSE(frozen.block()) << frozen.blockHold().describe();
        EXPECT_FALSE(CEffectMgr::Instance()->block()) << CEffectMgr::Instance()->blockHold().describe();
        EXPECT_FALSE(CBattleSkillMissileMgr::Instance()->isStopped());
        EXPECT_FALSE(hero().sleep() || hero().blockInput()) << hero().sleepHold().describe();
        moveTo(frozen.no());
    }
}

}  // namespace
}  // namespace brisel::test
