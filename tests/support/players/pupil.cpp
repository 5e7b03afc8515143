#include "support/players/pupil.h"

#include <gtest/gtest.h>

#include "characters/task/char_mgr.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/menu/win_inventory.h"
#include "screens/system/win_name_edit.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tl_equipment.h"
#include "story/tutorial/tl_first.h"
#include "story/tutorial/tl_use_item.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "support/players/fighter.h"
#include "support/screen_rects.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

/// The frame of the lesson on hearts holds every heart inside its rim, and neither it nor its arrow covers any
/// other part of the party window.
void expectFrameHoldsTheHearts() {
    constexpr float RIM = 10.0f;  // the border of the frame's picture
    const CWinTutorial& lesson = *findWindow<CWinTutorial>();
    const CWinParty& party = *findWindow<CWinParty>();
    const Rect frame = screenRect(*lesson.find(CWinTutorial::FRAME_Focus));
    const Rect inside{frame.x + RIM, frame.y + RIM, frame.width - 2 * RIM, frame.height - 2 * RIM};
    int hearts = 0;
    for (uint32_t id = CWinParty::TEXTURE_Heart0; id <= CWinParty::TEXTURE_Heart19; ++id) {
        if (party.find(id)->hide()) continue;
        ++hearts;
        EXPECT_TRUE(encloses(inside, screenRect(*party.find(id)))) << "heart " << id - CWinParty::TEXTURE_Heart0;
    }
    EXPECT_GT(hearts, 0);

    const CWinCtrlBase& arrow = *lesson.find(CWinTutorial::TEXTURE_Focus);
    std::vector<uint32_t> others = {CWinParty::TEXTURE_Coin, CWinParty::TEXTURE_KeyIcon, CWinParty::TEXTURE_Key0,
                                    CWinParty::TEXTURE_Key1, CWinParty::TEXTURE_BossKey};
    for (uint32_t id = CWinParty::TEXTURE_Gold0; id <= CWinParty::TEXTURE_Gold5; ++id) others.push_back(id);
    for (const uint32_t id : others) {
        if (party.find(id)->hide()) continue;
        const Rect counter = screenRect(*party.find(id));
        EXPECT_FALSE(overlap(frame, counter)) << "the frame cuts control " << id;
        if (!arrow.hide()) {
            EXPECT_FALSE(overlap(screenRect(arrow), counter)) << "the arrow covers control " << id;
        }
    }
}

}  // namespace

int Pupil::step() {
    return CTutorialMgr::Instance()->isActive() ? CTutorialMgr::Instance()->tutorial()->step() : -1;
}

void Pupil::reach(int wanted, const std::string& picture, Driver::Caller caller) {
    m_game.runUntil([&] { return step() == wanted; }, 20 * Driver::SECOND, caller);
    m_game.step(Driver::SECOND / 2);
    if (!picture.empty()) m_game.screenshot("tutorial_" + picture);
}

void Pupil::read(int waiting, const std::string& picture, Driver::Caller caller) {
    reach(waiting, picture, caller);
    m_game.tap<CWinTutorialMessage>(CWinTutorialMessage::BUTTON_Next, caller);
}

void Pupil::tapFocus(int waiting, const std::string& picture, Driver::Caller caller) {
    reach(waiting, picture, caller);
    m_game.tap(*findWindow<CWinTutorial>()->FocusTarget());
}

void Pupil::dragToFocus(const CWinCtrlBase& source) {
    const Vec2 from = Driver::centerOf(source);
    const Vec2 to = Driver::centerOf(*findWindow<CWinTutorial>()->FocusTarget());
    m_game.drag(from, to, 30);
}

std::string Pupil::watchScene(const std::string& name) {
    std::string said;
    m_game.runUntil([] { return CEventScene::Instance() != nullptr; });
    const Ref<CEventScene> scene = CEventScene::Instance();
    const auto hasPage = [&] {
        return scene->balloon() && scene->balloon()->state() == CWinWordsBalloon::e_State::WaitToInput;
    };
    while (scene) {
        m_game.runUntil([&] { return !scene || hasPage() || findWindow<CWinNameEdit>() || findWindow<CMessageBox>(); });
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

void Pupil::learnToMove(const Vec3& runway) {
    learnToRunAndDodge(runway);
    read(CTLFirst::ReadAboutTurn, "turn");
    reach(CTLFirst::AwaitTurn);
    m_game.drag({20, 600}, {20, 900});
}

void Pupil::learnToRunAndDodge(const Vec3& runway) {
    reach(CTLFirst::AwaitFirstTouch, "greeting");
    m_game.tap(Driver::MIDDLE);
    read(CTLFirst::ExplainRun + 1, "run");
    reach(CTLFirst::PractiseRun);
    m_game.runAlong(runway, 20);
    m_game.step(Driver::SECOND);
    EXPECT_EQ(step(), CTLFirst::PractiseRun) << "a short run is not enough";
    m_game.runAlong(runway, 2 * Driver::SECOND);

    for (const float side : {-200.0f, 200.0f}) {
        read(CTLFirst::ReadAboutDodge, "dodge");
        reach(CTLFirst::AwaitDodge);
        m_game.flick(Driver::MIDDLE, {0, side});
    }
    read(CTLFirst::ReadPraise);
}

void Pupil::learnToFight() {
    meetTheEnemies();
    Fighter fighter(m_game);
    fighter.tendWounds = tendWounds;
    fighter.clearArea();
}

void Pupil::meetTheEnemies() {
    read(CTLFirst::ReadAboutAttack);
    reach(CTLFirst::AwaitAttack, "attack");
    m_game.tap(Driver::MIDDLE);
    read(CTLFirst::Warn + 1);
    reach(CTLFirst::ExplainHearts + 1, "hearts");
    expectFrameHoldsTheHearts();
    m_game.tap<CWinTutorialMessage>(CWinTutorialMessage::BUTTON_Next);
    read(CTLFirst::Encourage + 1);
    read(CTLFirst::ExplainLock + 1, "lock");
    m_game.step(Driver::SECOND / 2);
    if (step() == CTLFirst::AwaitLock) m_game.tap<CWinMain>(CWinMain::BUTTON_Lock);
    reach(CTLFirst::Fight, "fight");
}

void Pupil::takeShield() {
    const Vec3 chest = Driver::blockCell(MulId(250, 6, 3), 4, 6);
    const auto isAnnounced = [] { return findWindow<CMessageBox>() != nullptr; };
    m_game.runUntil(Driver::isInField);
    // From the north side of the road the way to the front of the chest may brush it, and that opens it too.
    const Vec3 front = chest - Vec3(0, 0, 3);
    m_game.walkToward(front, [&] {
        const bool isThere =
            currentPlayer() && glm::length(engine::flattened(front - Driver::hero().position())) < 0.3f;
        return isAnnounced() || isThere;
    });
    if (!isAnnounced()) m_game.runAlong({0, 0, 1}, 10 * Driver::SECOND, isAnnounced);
    m_game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
}

void Pupil::learnEquipment(bool putsOnShield) {
    read(CTLEquipment::Introduce + 1);
    learnEquipmentFromTheMenuButton(putsOnShield);
}

void Pupil::learnEquipmentFromTheMenuButton(bool putsOnShield) {
    tapFocus(CTLEquipment::ChooseTab, "menu_button");
    tapFocus(CTLEquipment::ExplainSets, "tab");
    read(CTLEquipment::ExplainSets + 1, "sets");
    if (putsOnShield) {
        tapFocus(CTLEquipment::ChooseSlot, "set");
        tapFocus(CTLEquipment::ChooseItem, "slot");
        tapFocus(CTLEquipment::AwaitChange, "item");
        read(CTLEquipment::AwaitChange + 1);
    }
    const Ref<CWinCtrlBase> firstSet = findFirstSet();
    read(CTLEquipment::ExplainShortcuts + 1);
    reach(CTLEquipment::AwaitDrop, "drag_set");
    dragToFocus(*firstSet);
    read(CTLEquipment::AwaitDrop + 1);
    tapFocus(CTLEquipment::AwaitField, "back");
    read(CTLEquipment::AwaitField + 1);
    reach(-1);
}

void Pupil::learnTools() {
    read(CTLUseItem::Introduce + 1);
    tapFocus(CTLUseItem::ChooseTab, "");
    tapFocus(CTLUseItem::ExplainTools, "");
    read(CTLUseItem::ExplainTools + 1);
    reach(CTLUseItem::AwaitDrop, "drag_tool");
    dragToFocus(*findWindow<CWinInventory>()->find(CWinInventory::ICON_Candle));
    read(CTLUseItem::AwaitDrop + 1);
    reach(-1);
}

CWinCtrlBase* Pupil::findFirstSet() {
    const CWinCtrlBase* list = findWindow<CWinEquipSet>()->find(CWinEquipSet::LISTBOX_EquipSet);
    return list->getContentsFromIndex(0)->find(CWinEquipSet::RENDERICON_EquipSet0);
}

}  // namespace brisel::test
