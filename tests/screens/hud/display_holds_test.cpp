// Whoever hides the field's displays gives back only its own hold: a display that another still holds stays hidden,
// whichever of the two lets go first, and all show again once both have.
#include "characters/monster/npc_data.h"
#include "characters/player/player.h"
#include "characters/town/npc_town.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "core/system/share_controller.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "map/map.h"
#include "mapobjects/chests/treasure.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/hud/win_short_cut.h"
#include "screens/system/win_share.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_scene.h"
#include "story/scene/event_scene_data_mgr.h"
#include "story/scene/scene_chunks.h"
#include "story/scene/scene_data.h"
#include "story/tutorial/tutorial_mgr.h"
#include "support/item_tables.h"
#include "support/play.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

constexpr MulId FARMER{10, 0, 7};
constexpr MulId FARMER_WORDS{10, 7, 2};
constexpr MulId SCENE{99, 0, 0};

// The values index the names in nameOf, so both must keep the same order.
enum class e_Display { Hud, Hearts, ShortCut, Share };

const char* nameOf(e_Display display) {
    constexpr const char* NAMES[] = {"the heads-up display", "the hearts", "the shortcut bar", "the share button"};
    return NAMES[static_cast<int>(display)];
}

// Null when the window does not exist, which expectHidden turns into a failure.
CWindowBase* windowOf(e_Display display) {
    switch (display) {
    case e_Display::Hud: return findWindow<CWinMain>();
    case e_Display::Hearts: return findWindow<CWinParty>();
    case e_Display::ShortCut: return findWindow<CWinShortCut>();
    case e_Display::Share: return findWindow<CWinShare>();
    }
    return nullptr;
}

// Plays a real game in which something takes a hold on the displays through take and lets go of it
// through giveBack, while expectHidden compares the windows with the table in hiddenBy. The takers
// go through the game's own entry points, so the test covers how they pair their holds and not
// just the counting.
class FieldDisplays : public Play {
protected:
    // Also the order of the names in the nameOf below.
    enum class e_Taker { Lesson, Chest, Talk, Scene, Share };

    struct t_Pair {
        e_Taker first, second;  ///< in the order they take
        bool isSecondFirstToGiveBack;
    };

    void SetUp() override {
        newGame();
        t_Scene scene;
        scene.m_mId = SCENE;
        // The scene plays on the map where the hero already stands, so it starts in place.
        scene.m_map.m_mMapId = CMap::Instance()->id();
        // The one chunk ends the scene at 600, far off, so the scene keeps its hold until giveBack
        // destroys it.
        scene.m_map.m_aChunk = {{{}, t_ChunkMapEnd::KIND, 600.0f, encoded(t_ChunkMapEnd{})}};
        CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {scene}}));
        m_start = hero().position();
    }

    // Hides the function of the same name outside the class, which is why expectHidden writes
    // test::nameOf for displays.
    static const char* nameOf(e_Taker taker) {
        constexpr const char* NAMES[] = {"the first lesson", "a chest", "a talk", "a scene in place", "a share"};
        return NAMES[static_cast<int>(taker)];
    }

    // What a taker is expected to hide. The shortcut bar and the heads-up display are shared by
    // all but the share, while the share button is common to the lesson and the share, so those
    // overlaps are where a wrong release would show.
    static std::vector<e_Display> hiddenBy(e_Taker taker) {
        switch (taker) {
        case e_Taker::Lesson: return {e_Display::Hud, e_Display::Hearts, e_Display::ShortCut, e_Display::Share};
        case e_Taker::Chest:
        case e_Taker::Talk: return {e_Display::Hud, e_Display::ShortCut};
        case e_Taker::Scene: return {e_Display::Hud, e_Display::Hearts, e_Display::ShortCut};
        case e_Taker::Share: return {e_Display::Share};
        }
        return {};
    }

    // Returns once the hold is in place. The ASSERT macros leave the function on failure, which
    // needs a void return type, and the caller goes on regardless.
    void take(e_Taker taker) {
        switch (taker) {
        case e_Taker::Lesson:
            CTutorialMgr::Instance()->beginNumber(0);
            // Beginning the lesson is not enough; the steps run until it has reached its update
            // state.
            runUntil([] { return CTutorialMgr::Instance()->State() == CTutorialMgr::e_State::Update; });
            break;
        case e_Taker::Chest: {
            // Two grid cells north of the hero, so that he has to walk there and opens the chest
            // himself.
            const Vec3 place = hero().position() + Dir::delta[Dir::North] * (2.0f * Grid::SIZE);
            // The item is copied from the first one in the item box, so a new game must start with
            // at least one.
            CPopDisp::Instance()->createDropItem(
                CItemDataOne::create(COwnData::Instance()->itembox().dcItemData().front()->isdo(), 2), place);
            // Blocked input is the sign that the opening has begun.
            walkToward(place, [] { return hero().blockInput(); });
            // Remembered because giveBack has to wait for this very chest.
            m_chest = chestAt(place);
            ASSERT_TRUE(m_chest);
            break;
        }
        case e_Taker::Talk: farmer().beginMessage(hero(), &m_talk); break;
        case e_Taker::Scene:
            CMainSystem::Instance()->startEventScene(SCENE);
            // The instance may not be there in the first steps, so it is checked before its
            // loading state.
            runUntil([] { return CEventScene::Instance() && !CEventScene::Instance()->isLoading(); });
            break;
        case e_Taker::Share: {
            auto& share = *findWindow<CWinShare>();
            // Clicks the button as a player would. The button is hidden while a lesson holds it,
            // one more reason for the share to come first.
            share.onClick(*share.find(CWinShare::BUTTON_Share));
            ASSERT_TRUE(CMainSystem::Instance()->share()->isShare());
            break;
        }
        }
    }

    // Ends what take began, by the way the game itself would end it where there is one, and waits
    // until it is over.
    void giveBack(e_Taker taker) {
        switch (taker) {
        case e_Taker::Lesson: CTutorialMgr::Instance()->end(); break;
        case e_Taker::Chest:
            answerMessage();
            // The chest may be gone by then, which makes the reference empty and also counts as
            // finished.
            runUntil([this] { return !m_chest || !m_chest->isOpening(); });
            break;
        case e_Taker::Talk:
            farmer().finishTalk();
            // The words may still stand in their balloon after the talk, or there may be none, so
            // the window is looked up first.
            if (CWinWordsBalloon* balloon = findWindow<CWinWordsBalloon>()) balloon->close();
            break;
        // Destroying the node ends the scene long before its end chunk is due.
        case e_Taker::Scene: CEventScene::Instance()->node().destroy(); break;
        case e_Taker::Share:
            answerMessage();
            runUntil([] { return !CMainSystem::Instance()->share()->isShare(); });
            break;
        }
        // Gives the windows two steps to take up the change before they are checked.
        step(2);
    }

    void answerMessage() {
        // The box can open some steps after its cause, so it is awaited before the click.
        runUntil([] { return findWindow<CMessageBox>() != nullptr; });
        CMessageBox& box = *findWindow<CMessageBox>();
        box.onClick(*box.find(CMessageBox::BUTTON_OK));
    }

    // The farmer must be on the map: a missing one would be a null dereference, and one of another
    // type makes the cast throw. This is why talks cannot follow a scene.
    static CNpcTown& farmer() { return dynamic_cast<CNpcTown&>(*npc(FARMER)); }

    static void expectHidden(const std::vector<e_Display>& displays, bool hidden) {
        for (const e_Display display : displays) {
            const CWindowBase* window = windowOf(display);
            ASSERT_TRUE(window) << test::nameOf(display);
            EXPECT_EQ(window->hide(), hidden) << test::nameOf(display);
        }
    }

    // Chests make the hero walk, so each pair starts from this place again.
    Vec3 m_start;
    Ref<CTreasure> m_chest;
    // A member, so that it outlives the call of take for as long as the talk lasts.
    t_NpcTalk m_talk{.m_kind = e_NpcTalkKind::Message, .m_mEventID = FARMER_WORDS};
};

TEST_F(FieldDisplays, WhatAnotherStillHoldsStaysHiddenWhoeverGivesBackFirst) {
    // A chest or a share is begun by the hero's own hand, so it comes first; a share ends only once no lesson runs.
    // A scene in place sends away the town people that it does not cast, so the talks come before it, and a chest's
    // show waits for its end.
    const t_Pair pairs[] = {
        {e_Taker::Chest, e_Taker::Lesson, false}, {e_Taker::Chest, e_Taker::Lesson, true},
        {e_Taker::Talk, e_Taker::Lesson, false},  {e_Taker::Talk, e_Taker::Lesson, true},
        {e_Taker::Chest, e_Taker::Talk, false},   {e_Taker::Chest, e_Taker::Talk, true},
        {e_Taker::Share, e_Taker::Lesson, true},  {e_Taker::Lesson, e_Taker::Scene, false},
        {e_Taker::Lesson, e_Taker::Scene, true},  {e_Taker::Chest, e_Taker::Scene, true},
    };
    for (const auto& [first, second, isSecondFirstToGiveBack] : pairs) {
        // For a chest, then a lesson, with the lesson letting go first, the keeper is the chest.
        // The heads-up display and the shortcut bar must then stay hidden although the lesson has
        // released them.
        const e_Taker keeper = isSecondFirstToGiveBack ? first : second;
        const e_Taker leaver = isSecondFirstToGiveBack ? second : first;
        SCOPED_TRACE(fmt::format("{} then {}, {} lets go first", nameOf(first), nameOf(second), nameOf(leaver)));
        teleport(m_start);
        take(first);
        take(second);
        expectHidden(hiddenBy(first), true);
        // Displays that both hide are checked twice, which does no harm.
        expectHidden(hiddenBy(second), true);

        giveBack(leaver);
        // Just the keeper's displays are checked here; those of the leaver alone may already be
        // visible.
        expectHidden(hiddenBy(keeper), true);
        giveBack(keeper);
        expectHidden(hiddenBy(first), false);
        expectHidden(hiddenBy(second), false);
        // Lets one second pass so that the ends of this pair do not reach into the next.
        step(SECOND);
    }
}

}  // namespace
}  // namespace brisel::test
