#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill_data.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_box.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_menu.h"
#include "screens/system/win_name_edit.h"
#include "screens/system/win_resurrection.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tl_equipment.h"
#include "story/tutorial/tl_first.h"
#include "story/tutorial/tl_use_item.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "support/play.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

constexpr MulId LESSON_SHIELD{1, 24, 0};
constexpr int FLAG_OWNS_CANDLE = 28;

/// Follows the tutorials by touch, as a player who does what the overlay points at.
class Pupil {
public:
    explicit Pupil(Driver& game) : m_game(game) {}

    static int step() {
        return CTutorialMgr::Instance()->isActive() ? CTutorialMgr::Instance()->tutorial()->step() : -1;
    }

    /// Waits for a step, lets the windows settle, and keeps a picture.
    void reach(int wanted, const std::string& picture = "", Driver::Caller caller = Driver::Caller::current()) {
        m_game.runUntil([&] { return step() == wanted; }, 20 * Driver::SECOND, caller);
        m_game.step(Driver::SECOND / 2);
        if (!picture.empty()) m_game.screenshot("tutorial_" + picture);
    }
    void read(int waiting, const std::string& picture = "", Driver::Caller caller = Driver::Caller::current()) {
        reach(waiting, picture, caller);
        m_game.tap<CWinTutorialMessage>(CWinTutorialMessage::BUTTON_Next, caller);
    }
    void tapFocus(int waiting, const std::string& picture, Driver::Caller caller = Driver::Caller::current()) {
        reach(waiting, picture, caller);
        m_game.tap(*findWindow<CWinTutorial>()->FocusTarget());
    }
    void dragToFocus(const CWinCtrlBase& source) {
        const Vec2 from = Driver::centerOf(source);
        const Vec2 to = Driver::centerOf(*findWindow<CWinTutorial>()->FocusTarget());
        m_game.drag(from, to, 30);
    }

    /// Reads every balloon of a scene, and answers its text.
    std::string watchScene(const std::string& name = "") {
        std::string said;
        m_game.runUntil([] { return CEventScene::Instance() != nullptr; });
        const Ref<CEventScene> scene = CEventScene::Instance();
        const auto hasPage = [&] {
            return scene->balloon() && scene->balloon()->state() == CWinWordsBalloon::e_State::WaitToInput;
        };
        while (scene) {
            m_game.runUntil(
                [&] { return !scene || hasPage() || findWindow<CWinNameEdit>() || findWindow<CMessageBox>(); });
            if (findWindow<CWinNameEdit>()) {
                m_game.tap<CWinNameEdit>(CWinNameEdit::EDITBOX_Name);
                m_game.type(std::string(10, '\b') + name + "\r");
            } else if (findWindow<CMessageBox>()) {
                m_game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
            } else if (scene) {
                said += scene->balloon()->caption();
                m_game.tap(Driver::MIDDLE);
            }
        }
        return said;
    }

    void learnToMove() {
        reach(CTLFirst::AwaitFirstTouch, "greeting");
        m_game.tap(Driver::MIDDLE);
        read(CTLFirst::ExplainRun + 1, "run");
        reach(CTLFirst::PractiseRun);
        m_game.runAlong({1, 0, 0}, 20);
        m_game.step(Driver::SECOND);
        EXPECT_EQ(step(), CTLFirst::PractiseRun) << "a short run is not enough";
        m_game.runAlong({1, 0, 0}, 2 * Driver::SECOND);

        for (const float side : {200.0f, -200.0f}) {
            read(CTLFirst::ReadAboutDodge, "dodge");
            reach(CTLFirst::AwaitDodge);
            m_game.flick(Driver::MIDDLE, {0, side});
        }
        read(CTLFirst::ReadPraise);
        read(CTLFirst::ReadAboutTurn, "turn");
        reach(CTLFirst::AwaitTurn);
        m_game.drag({20, 600}, {20, 900});
    }

    void learnToFight() {
        read(CTLFirst::ReadAboutAttack);
        reach(CTLFirst::AwaitAttack, "attack");
        m_game.tap(Driver::MIDDLE);
        read(CTLFirst::Warn + 1);
        read(CTLFirst::ExplainHearts + 1, "hearts");
        read(CTLFirst::Encourage + 1);
        read(CTLFirst::ExplainLock + 1, "lock");
        m_game.step(Driver::SECOND / 2);
        if (step() == CTLFirst::AwaitLock) m_game.tap<CWinMain>(CWinMain::BUTTON_Lock);
        reach(CTLFirst::Fight, "fight");
        for (int blow = 0; blow < 300 && step() == CTLFirst::Fight; ++blow) strikeNearestFoe();
    }

    void learnEquipment() {
        read(CTLEquipment::Introduce + 1);
        tapFocus(CTLEquipment::ChooseTab, "menu_button");
        tapFocus(CTLEquipment::ExplainSets, "tab");
        read(CTLEquipment::ExplainSets + 1, "sets");
        tapFocus(CTLEquipment::ChooseSlot, "set");
        tapFocus(CTLEquipment::ChooseItem, "slot");
        tapFocus(CTLEquipment::AwaitChange, "item");
        read(CTLEquipment::AwaitChange + 1);
        const Ref<CWinCtrlBase> firstSet = findFirstSet();
        read(CTLEquipment::ExplainShortcuts + 1);
        reach(CTLEquipment::AwaitDrop, "drag_set");
        dragToFocus(*firstSet);
        read(CTLEquipment::AwaitDrop + 1);
        tapFocus(CTLEquipment::AwaitField, "back");
        read(CTLEquipment::AwaitField + 1);
        reach(-1);
    }

    void learnTools() {
        read(CTLUseItem::Introduce + 1);
        tapFocus(CTLUseItem::ChooseTab, "");
        tapFocus(CTLUseItem::ExplainTools, "");
        read(CTLUseItem::ExplainTools + 1);
        reach(CTLUseItem::AwaitDrop, "drag_tool");
        dragToFocus(*findWindow<CWinInventory>()->find(CWinInventory::ICON_Candle));
        read(CTLUseItem::AwaitDrop + 1);
        reach(-1);
    }

private:
    static CWinCtrlBase* findFirstSet() {
        const CWinCtrlBase* list = findWindow<CWinEquipSet>()->find(CWinEquipSet::LISTBOX_EquipSet);
        return list->getContentsFromIndex(0)->find(CWinEquipSet::RENDERICON_EquipSet0);
    }

    void strikeNearestFoe() {
        const CPlayer& hero = Driver::hero();
        const Ref<CChar> foe = CCharMgr::Instance()->searchNearTarget(hero, e_TargetType::Enemy);
        const auto isInReach = [&] { return !foe || glm::distance(foe->position(), hero.position()) < 2.0f; };
        if (!isInReach()) m_game.runAlong(foe->position() - hero.position(), Driver::SECOND / 2, isInReach);
        m_game.step(2);
        m_game.tap(Vec2(375, 300));
        m_game.step(12);
    }

    Driver& m_game;
};

void expectEveryShortcutEnabled() {
    for (const uint32_t slot :
         {CWinShortCut::RENDERICON_ShortCut0, CWinShortCut::RENDERICON_ShortCut3, CWinShortCut::RENDERICON_ShortCut4}) {
        EXPECT_FALSE(findWindow<CWinShortCut>()->find(slot)->disable());
    }
    EXPECT_FALSE(findWindow<CWinShortCut>()->hide());
}

void expectMenuOpensAndCloses(Driver& game) {
    game.tap<CWinMain>(CWinMain::BUTTON_Menu);
    game.tap<CWinMenu>(CWinMenu::BUTTON_Back);
    game.window<CWinMain>();
    EXPECT_FALSE(CMap::Instance()->getArea()->block());
    EXPECT_FALSE(Driver::hero().blockInput());
}

TEST_F(Play, Tutorials) {
    Pupil pupil(*this);
    newGame();
    COwnData& own = *COwnData::Instance();
    for (const int flag : {CTLEquipment::FLAG_DONE, CTLUseItem::FLAG_DONE}) own.setFlag(flag | t_Flag::Not);
    own.itembox().create(LESSON_SHIELD, 0);
    CTutorialMgr::Instance()->beginNumber(1);
    pupil.learnEquipment();
    EXPECT_TRUE(own.checkFlag(CTLEquipment::FLAG_DONE));
    EXPECT_TRUE(hero().haveShield());
    EXPECT_EQ(own.getShortCutInfo(4).m_idxEquipset, 0);
    expectEveryShortcutEnabled();

    own.setFlag(FLAG_OWNS_CANDLE);
    own.calcTreasureLevel(true);
    CTutorialMgr::Instance()->beginNumber(2);
    pupil.learnTools();
    EXPECT_TRUE(own.checkFlag(CTLUseItem::FLAG_DONE));
    EXPECT_EQ(own.getShortCutInfo(3).m_eTreasure, e_Treasure::Candle);
    EXPECT_TRUE(CMap::Instance()->getArea()->block()) << "the menu is still open";
    expectEveryShortcutEnabled();
    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    expectMenuOpensAndCloses(*this);
}

TEST_F(Play, AWarpOrADeathInATutorialLeavesAPlayableGame) {
    Pupil pupil(*this);
    newGame();
    COwnData::Instance()->setFlag(CTLEquipment::FLAG_DONE | t_Flag::Not);
    CTutorialMgr::Instance()->beginNumber(1);
    pupil.read(CTLEquipment::Introduce + 1);
    pupil.tapFocus(CTLEquipment::ChooseTab, "");
    pupil.reach(CTLEquipment::ExplainSets);
    warp(MulId(255, 50, 1));
    EXPECT_FALSE(CTutorialMgr::Instance()->isActive());
    EXPECT_FALSE(COwnData::Instance()->checkFlag(CTLEquipment::FLAG_DONE));
    expectMenuOpensAndCloses(*this);

    CTutorialMgr::Instance()->beginNumber(0);
    pupil.reach(CTLFirst::AwaitFirstTouch);
    tap(MIDDLE);
    pupil.read(CTLFirst::ExplainRun + 1);
    pupil.reach(CTLFirst::PractiseRun);
    hero().setHp(0.0f);
    hero().onDead(nullptr);
    tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
    runUntil([] { return !CTutorialMgr::Instance()->isActive(); });
    runUntil(isInField);
    EXPECT_GT(hero().hp(), 0.0f);
    expectMenuOpensAndCloses(*this);
}

}  // namespace
}  // namespace brisel::test
