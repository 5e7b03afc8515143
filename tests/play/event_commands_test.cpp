/*
 * Plays event scenes that are built here in code, and checks at chosen scene times what their
 * commands have done to the cast, the camera, the map and the saved flags. A scene is a t_Scene of
 * timed chunks, which is encoded, loaded into the scene data manager and started by its id.
 * EventPlay then steps the game by the scene's own clock; a time that has passed cannot be seen
 * again, so its checks must be called in the order of their times. begin has to come first,
 * because it starts the scene and measures the marker's position, from which the later places are
 * counted.
 */
#include "characters/model/animation_event.h"
#include "characters/model/char_shape.h"
#include "characters/monster/npc_base.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "effects/effect_mgr.h"
#include "effects/effect_one.h"
#include "effects/particle/particle_effect.h"
#include "effects/play_effect.h"
#include "engine/render/camera.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "mapobjects/doors/locks.h"
#include "resources/sound/sound_effect_mgr.h"
#include "screens/hud/win_main.h"
#include "screens/system/win_name_edit.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_scene.h"
#include "story/scene/event_scene_data_mgr.h"
#include "support/item_tables.h"
#include "support/play.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr MulId TEST_SCENE{99, 0, 0};
constexpr MulId STAGE_ROOM{99, 0, 1};
constexpr MulId STAGE_FLOOR{255, 60, 1};
constexpr MulId MARKER{255, t_Room::GRID_TYPE_EVENT_POS, 1};
constexpr MulId ELDER_NPC{10, 0, 1};
constexpr MulId SMITH_NPC{10, 0, 4};
constexpr MulId PARTNER{1, 0, 1};
constexpr MulId THREE_PAGES{1, 41, 0};
constexpr MulId NOTICE{1, 41, 1};
constexpr MulId ONE_PAGE{1, 40, 2};
constexpr MulId LOOPING_EFFECT{9, 0, 30};
constexpr MulId SWORD_CHARGE_SKILL{0, 4, 100};
constexpr MulId TENSE_MUSIC{51, 4, 10};
constexpr uint16_t FLAG_DOOR_TEMPLATE = 0;
constexpr uint16_t DOOR_FLAG = 0x2F00;
// The scenes of EventCommands end with this flag, the next one and the one after it, so that
// within one saved game a flag tells which of them has ended.
constexpr uint16_t END_FLAG = 0x1F00;
constexpr Vec2 FREE_SCREEN{375.0f, 400.0f};

// Directions and scales are compared with this as well as places. For a unit vector the tolerance
// of 0.1 lets the direction be off by nearly six degrees.
MATCHER_P(IsAt, point, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return distance(arg, Vec3(point)) < 0.1f;
}

// The id names what the offset is counted from: the marker, an avatar, or with RELATIVE the place
// where the mover is. So at(MARKER, -1) lies one unit west of the marker.
t_ScenePosition at(MulId id, float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    return {{}, id, {x, y, z}};
}

// The kind is taken from the payload's own type, so the tag and the encoded bytes cannot disagree.
template <class Payload>
t_SceneChunk command(float time, const Payload& payload) {
    return {{}, Payload::KIND, time, encoded(payload)};
}

/// The hero at the marker and a partner three steps to the east, seen from the south.
t_Scene sceneForTwo(MulId partnerNpc) {
    t_Scene scene;
    scene.m_mId = TEST_SCENE;
    scene.m_camera = {{}, at(MARKER, 0, 8, -12), at(MARKER), 50.0f, {}};
    // The first place is where the avatar stands and the second what it faces. The hero at x = -1
    // and the partner at x = 2 look at each other, so the hero starts with the forward direction
    // (1, 0, 0).
    scene.m_aAvatar = {{{}, t_ScenePosition::PLAYER, 0, true, at(MARKER, -1), at(PARTNER), {}},
                       {{}, PARTNER, partnerNpc, true, at(MARKER, 2), at(t_ScenePosition::PLAYER), {}}};
    return scene;
}

/// One that has been stopped counts until its last particles have gone.
int loopingEffects() {
    int count = 0;
    // Goes through the trees of all root nodes, because an effect may hang on an avatar as well as
    // stand on the map.
    for (const Node* root : engine::rootNodes()) {
        for (const IEffectOne* effect : root->componentsInTree<IEffectOne>()) {
            count += effect->id() == LOOPING_EFFECT && effect->isActive() && !effect->isReleased();
        }
    }
    return count;
}

/// The particles in the air of every playing effect of that identifier.
size_t particlesOf(MulId effect) {
    size_t count = 0;
    for (const Node* root : engine::rootNodes()) {
        for (const CParticleEffect* one : root->componentsInTree<CParticleEffect>()) {
            if (one->id() == effect && one->isActive()) count += one->particles().size();
        }
    }
    return count;
}

/// The village statue, whose talk is now that scene. Answers the cell in front of it, and the way to it from there.
std::pair<Vec3, Vec3> statuePlaying(MulId scene) {
    // The statue is known by its cell: three parameters, of which the first is 10. The other two
    // make up the id of the town whose talk is replaced.
    const auto isStatue = [](const t_Grid& cell) { return cell.m_param.size() == 3 && cell.m_param[0] == 10; };
    const Vec3 statue = Driver::findCell(isStatue).value();
    const t_Grid& cell = CMap::Instance()->getGrid(statue);
    const MulId town = MulId::Id(cell.m_param[1], cell.m_param[2]);
    t_NpcSrcDataHeader file;
    // Works on a copy of the town's own entry, so that loading it again changes nothing but the
    // talk, which becomes a single event.
    file.m_aTown = {*CNpcStatusSrcMgr::Instance()->findTown(town)};
    file.m_aTown[0].m_aTalk = {{{}, e_NpcTalkKind::Event, {}, 0, scene, {}}};
    CNpcStatusSrcMgr::Instance()->load(encoded(file));
    const Vec3 front = Dir::delta[cell.dir()];
    return {statue + front * Grid::SIZE, -front};
}

/// Plays scenes that are written here, and looks at them on the way.
struct EventPlay {
    // A failed ASSERT leaves only this method, and the caller goes on without a scene.
    void begin(const t_Scene& scene) {
        CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {scene}}));
        // playOnAStage loads TEST_SCENE after playInPlace has done so, and the second load reports
        // the id. The count is not checked, as a first load has nothing to report.
        game.log.take("already exist item id:");
        ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene.m_mId), 0);
        game.runUntil([] { return CEventScene::Instance() && CEventScene::Instance()->time() > 0.0f; });
        // Read only once the clock has started: a stage scene brings its own map, and the marker
        // is looked up on the map that is current now.
        origin = CMap::Instance()->getPosition(t_Room::GRID_TYPE_EVENT_POS, 1).position;
    }
    /// Up to the step that has shown this time.
    void runTo(float time) {
        // The half step absorbs rounding in the clock: a step that lands a hair above the asked
        // time does not end the wait. The game therefore stops between half a step and one and a
        // half steps past it, which the tolerances of the checks have to allow for.
        game.runUntil([=] { return scene().time() > time + deltaTime() / 2; });
    }
    void awaitPage() {
        game.runUntil([] { return scene().balloon()->state() == CWinWordsBalloon::e_State::WaitToInput; });
    }

    // These look their object up at every call and dereference it unchecked, so the first two may
    // be used only while a scene plays.
    static CEventScene& scene() { return *CEventScene::Instance(); }
    static CChar& partner() { return *scene().findChar(PARTNER); }
    static engine::Camera& camera() { return *engine::Camera::main(); }
    static COwnData& own() { return *COwnData::Instance(); }
    // Counting from the marker lets the same numbers hold on the field's map and on the stage.
    Vec3 placeOf(const CChar& chr) const { return chr.transform()->position() - origin; }
    Vec3 cameraPlace() const { return camera().node().position() - origin; }

    void playInPlace();
    void checkAvatarCommands();
    void checkWaitsForThePlayer();
    void playOnAStage();
    void checkCameraCommands();

    Driver& game;
    Vec3 origin{};
};

// The scene names the map that is already there, so it plays on the field with the hero himself,
// and he keeps the place where it leaves him. Two entries cannot be carried out, an avatar command
// on the camera's track and an avatar with an unknown id; both must be logged once while the rest
// plays on.
void EventPlay::playInPlace() {
    t_Scene script = sceneForTwo(ELDER_NPC);
    script.m_map.m_mMapId = CMap::Instance()->id();
    script.m_aAvatar[0].m_aChunk = {
        command(0, t_ChunkAvatarWeapon{{}, false}), command(0, t_ChunkAvatarMotion{{}, FiveCC("wave"), 1}),
        command(1, t_ChunkAvatarMove{{}, 2, 2, at(t_ScenePosition::RELATIVE, 0, 0, -4), at(MARKER, -1, 0, -9)}),
        command(3, t_ChunkAvatarSkill{{}, SWORD_CHARGE_SKILL, at(MARKER, -1, 0, -9)})};
    // The turn, the scaling and the fade run from 1 to 3, so that time 2 shows them half done. The
    // commands at 3.5 take no time and bring the partner back in one step.
    script.m_aAvatar[1].m_aChunk = {command(1, t_ChunkAvatarTurn{{}, 2, 0, at(MARKER, 2, 0, 9)}),
                                    command(1, t_ChunkAvatarScale{{}, 2, Vec3(2)}),
                                    command(1, t_ChunkAvatarFade{{}, 2, 0}),
                                    command(1, t_ChunkAvatarEffect{{}, 0.5f, LOOPING_EFFECT, {}}),
                                    command(3.5f, t_ChunkAvatarFade{{}, 0, 1}),
                                    command(3.5f, t_ChunkAvatarScale{{}, 0, Vec3(1)}),
                                    command(3.5f, t_ChunkAvatarActive{{}, true}),
                                    command(3.5f, t_ChunkAvatarEffect{{}, 0, LOOPING_EFFECT, FiveCC("Head")}),
                                    command(5.001f, t_ChunkAvatarWords{{}, 0, THREE_PAGES, 0, {0, 2, 0}})};
    // The flag comes a thousandth of a second after the partner's words at 5.001. Those words have
    // no duration and stop the clock, so the flag must stay unset until their last page has been
    // turned.
    script.m_map.m_aChunk = {
        command(5.002f, t_ChunkMapFlag{{}, static_cast<uint16_t>(e_TreasureId::HeartPot5)}),
        command(6, t_ChunkMapWords{{}, 1, ONE_PAGE, 0, at(MARKER)}), command(8, t_ChunkMapSysmsg{{}, 0, NOTICE}),
        command(9, t_ChunkMapWindow{{}, CWinNameEdit::windowId}), command(10, t_ChunkMapEnd{{}, END_FLAG, 0})};
    script.m_camera.m_aChunk = {command(0, t_ChunkAvatarActive{{}, false})};
    script.m_aAvatar.push_back({{}, MulId(255, 3, 4), 0, true, at(MARKER), at(MARKER), {}});
    const Ref<CPlayer> hero = currentPlayer();
    // Counted before the scene starts: with nobody but one villager around, finding only the
    // partner later would prove nothing.
    const size_t people = CCharMgr::Instance()->findNpcs().size();

    begin(script);
    EXPECT_EQ(game.log.take("avatar chunk without an avatar"), 1u);
    for (const char* problem : {"avatar id error!!:255_003_00004", "can't create/find avatar!!:255_003_00004"})
        EXPECT_EQ(game.log.take(problem), 1u) << problem;
    EXPECT_EQ(scene().player(), hero.get());
    EXPECT_GT(people, 1u);
    EXPECT_THAT(CCharMgr::Instance()->findNpcs(), testing::ElementsAre(&partner())) << "only the cast stays";
    EXPECT_TRUE(findWindow<CWinMain>()->hide());
    checkAvatarCommands();
    checkWaitsForThePlayer();

    game.runUntil(Driver::isInField);
    EXPECT_TRUE(own().checkFlag(END_FLAG));
    // The effect started at 3.5 has no end of its own, so the end of the scene must stop it. Its
    // last particles still need a while, hence the wait.
    EXPECT_TRUE(game.reaches([] { return loopingEffects() == 0; }));
    EXPECT_FALSE(findWindow<CWinMain>()->hide() || hero->shape()->hideWeapon() || findWindow<CWinWordsBalloon>());
    const Vec3 left = hero->position();
    EXPECT_LT(left.z - origin.z, -3.9f) << "the hero stays where the scene left him";
    // The drag goes up the screen, which is north. That the hero follows it shows that the
    // controls are his again.
    game.drag(FREE_SCREEN, FREE_SCREEN + Vec2(0, 150));
    EXPECT_GT(hero->position().z, left.z + 0.5f);
}

void EventPlay::checkAvatarCommands() {
    CChar& hero = *scene().player();
    EXPECT_THAT(placeOf(hero), IsAt(Vec3(-1, 0, 0)));
    EXPECT_THAT(hero.transform()->forward(), IsAt(Vec3(1, 0, 0)));
    EXPECT_EQ(hero.shape()->animId(), FiveCC("wave"));
    EXPECT_TRUE(hero.shape()->hideWeapon());

    runTo(2);
    game.screenshot("event_in_place");
    // The move goes four units south in two seconds from time 1, so at time 2 he has done two of
    // them.
    EXPECT_THAT(placeOf(hero), IsAt(Vec3(-1, 0, -2)));
    EXPECT_EQ(hero.shape()->animationId(), e_Animation::Walk);
    // Halfway through a quarter turn from west to north the partner looks north-west. The scale is
    // halfway from 1 to 2, and the opacity halfway from 1 to 0.
    EXPECT_THAT(partner().transform()->forward(), IsAt(engine::normalized(Vec3(-1, 0, 1))));
    EXPECT_THAT(partner().transform()->localScale(), IsAt(Vec3(1.5f)));
    EXPECT_NEAR(partner().shape()->ambientColor().a, 0.5f, 0.03f);
    EXPECT_EQ(loopingEffects(), 1);

    runTo(3.1f);
    EXPECT_TRUE(hero.battle().isActive());
    // A fade that has reached 0 hides the shape altogether, and the fade to 1 at 3.5 has to show
    // it again.
    EXPECT_TRUE(partner().shape()->hide());
    EXPECT_EQ(loopingEffects(), 0);
    runTo(3.6f);
    EXPECT_FALSE(partner().shape()->hide());
    EXPECT_EQ(loopingEffects(), 1);
}

// Goes through the commands that hold the scene up: words without a duration, timed words, a
// message box and the name window. The script gets past them only by the input given here, so
// leaving out one tap would leave the scene waiting.
void EventPlay::checkWaitsForThePlayer() {
    for (int page = 0; page < 3; ++page) {
        awaitPage();
        game.drag(FREE_SCREEN, FREE_SCREEN + Vec2(200, 0));
        EXPECT_EQ(scene().balloon()->state(), CWinWordsBalloon::e_State::WaitToInput) << "a drag turns no page";
        // Compared exactly, since the clock stands at the time of the words' command and not at
        // that of the frame which reached it.
        EXPECT_EQ(scene().time(), 5.001f);
        EXPECT_EQ(own().hpBase(), 300.0f) << "the flag just after the words waits for them";
        if (page == 2) game.screenshot("event_balloon");
        game.tap(FREE_SCREEN);
    }
    runTo(6.5f);
    EXPECT_EQ(currentPlayer()->maxhp(), 400.0f);
    // This tap falls within the second that the words at 6 are given, and must do nothing: the
    // page still waits for input at 7.
    game.tap(FREE_SCREEN);
    awaitPage();
    EXPECT_NEAR(scene().time(), 7.0f, 0.05f) << "timed words let the clock run, and take no tap meanwhile";
    game.tap(FREE_SCREEN);

    game.window<CMessageBox>();
    EXPECT_NEAR(scene().time(), 8.0f, 0.05f);
    game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
    game.tap<CWinNameEdit>(CWinNameEdit::EDITBOX_Name);
    EXPECT_NEAR(scene().time(), 9.0f, 0.05f);
    // The line break finishes the entry, which lets the clock run on from 9 to the end at 10.
    game.type("Wren\n");
}

/// A lawn with the marker in its middle and a shut door north of it.
void loadStageRoom() {
    constexpr int SIDE = 9;
    t_Room room;
    room.m_mId = STAGE_ROOM;
    room.m_width = room.m_height = SIDE;
    // Every cell starts as a copy of one cell of an existing room. The indices run from 0 to 8, so
    // (4, 4) is the middle, and the door at (4, 6) is two cells north of it.
    room.m_grid.assign(SIDE * SIDE, CMap::Instance()->findRoom(MulId(60, 0, 1))->cell(6, 3));
    room.cell(4, 4).type = t_Room::GRID_TYPE_EVENT_POS;
    room.cell(4, 4).param = {1};
    room.cell(4, 6).type = t_Room::GRID_TYPE_DOOR;
    // The door's flag is also the last part of the id by which playOnAStage finds and opens the
    // door.
    room.cell(4, 6).param = {FLAG_DOOR_TEMPLATE, DOOR_FLAG};
    t_FloorHeader file;
    file.m_aRoom = {room};
    CMap::Instance()->load(encoded(file));
}

// The scene names a floor instead of a map and builds its room by a command. The hero of the field
// is gone meanwhile and an event character plays his part; afterwards the hero must be back where
// he stood.
void EventPlay::playOnAStage() {
    constexpr MulId DOOR{255, t_Room::GRID_TYPE_DOOR, DOOR_FLAG};
    loadStageRoom();
    t_Scene script = sceneForTwo(SMITH_NPC);
    script.m_map.m_mFloorId = STAGE_FLOOR;
    // The fade at 7 darkens the screen before the end at 8.
    // AStageSceneThatEndsUnfadedPlaysOnIntoTheFade covers an end without it.
    script.m_map.m_aChunk = {command(0, t_ChunkMapCreate{{}, STAGE_ROOM, 0, 0, 0}),
                             command(1, t_ChunkMapDoor{{}, DOOR, true}),
                             command(1, t_ChunkMapBG{{}, 10}),
                             command(1, t_ChunkMapBGM{{}, TENSE_MUSIC}),
                             command(1, t_ChunkMapEffect{{}, 1.5f, LOOPING_EFFECT, at(MARKER), 0}),
                             command(7, t_ChunkMapFade{{}, 0.5f, 1}),
                             command(8, t_ChunkMapEnd{{}, END_FLAG + 1, 0})};
    script.m_aAvatar[1].m_aChunk = {command(3, t_ChunkAvatarMove{{}, 2, 0, at(MARKER, 2, 4, 0), at(MARKER)})};
    script.m_camera.m_aChunk = {command(1, t_ChunkCameraSet{{}, 2, at(MARKER, 0, 4, -8), at(MARKER, 0, 4, 0), 70}),
                                command(3.5f, t_ChunkCameraMove{{}, 1, at(t_ScenePosition::RELATIVE, 2, 0, 0)}),
                                command(3.5f, t_ChunkCameraLook{{}, 2, at(PARTNER)}),
                                command(3.5f, t_ChunkCameraFov{{}, 1, 40}),
                                command(6, t_ChunkCameraShake{{}, 0.5f, {1, 1}, 10})};
    const Vec3 before = currentPlayer()->position();

    begin(script);
    EXPECT_EQ(currentPlayer(), nullptr);
    EXPECT_EQ(scene().player()->type(), e_ObjectType::Event);
    const CDoorForFlag* door = CMap::Instance()->getArea()->areamesh()->search<CDoorForFlag>(DOOR);
    // begin stops just after time 0, before the command at 1 that opens the door, so here it must
    // still be shut.
    ASSERT_TRUE(door && !door->isOpen());
    runTo(2);
    game.screenshot("event_on_stage");
    EXPECT_TRUE(door->isOpen());
    EXPECT_GT(camera().clearColor.r, 0.9f);
    EXPECT_EQ(CSoundEffectMgr::Instance()->bgm(), TENSE_MUSIC);
    EXPECT_EQ(loopingEffects(), 1);
    checkCameraCommands();
    // The camera checks have run the clock to 6.6, well past the 1.5 seconds that the effect was
    // given at time 1.
    EXPECT_EQ(loopingEffects(), 0);
    runTo(7.2f);
    EXPECT_TRUE(CMainSystem::Instance()->fadeScreen()->isFadeOut());

    game.runUntil(Driver::isInField);
    EXPECT_TRUE(own().checkFlag(END_FLAG + 1));
    EXPECT_THAT(currentPlayer()->position(), IsAt(before));
}

void EventPlay::checkCameraCommands() {
    // At time 2 the first camera command is half done: from (0, 8, -12) to (0, 4, -8), and from 50
    // to 70 degrees.
    EXPECT_THAT(cameraPlace(), IsAt(Vec3(0, 6, -10)));
    EXPECT_NEAR(camera().fieldOfView, 60.0f, 0.3f);
    runTo(4);
    // The move by 2 to the east began at 3.5 and takes a second, so at 4 it has done 1. The field
    // of view is halfway from 70 to 40, and the partner, rising since 3, is halfway to a height of
    // 4.
    EXPECT_THAT(cameraPlace(), IsAt(Vec3(1, 4, -8)));
    EXPECT_NEAR(camera().fieldOfView, 55.0f, 0.6f);
    EXPECT_THAT(placeOf(partner()), IsAt(Vec3(2, 2, 0))) << "a goal with a height is flown to";
    runTo(5.6f);
    EXPECT_EQ(partner().moveType(), e_MoveType::FlyStop);
    // The camera at (2, 4, -8) and the partner at (2, 4, 0) are now level, so the look is straight
    // north. A look fixed on his place at 3.5 would point lower.
    EXPECT_THAT(camera().node().forward(), IsAt(engine::VEC3_FORWARD)) << "the look has followed the partner up";
    runTo(6.2f);
    // The shake lasts from 6 to 6.5: it must displace the camera at 6.2, and leave no offset or
    // tilt behind at 6.6.
    EXPECT_THAT(cameraPlace(), testing::Not(IsAt(Vec3(2, 4, -8))));
    runTo(6.6f);
    EXPECT_THAT(cameraPlace(), IsAt(Vec3(2, 4, -8)));
    EXPECT_THAT(camera().node().up(), IsAt(engine::VEC3_UP));
}

}  // namespace

TEST_F(Play, EventCommands) {
    newGame();
    EventPlay{*this}.playInPlace();
    EventPlay{*this}.playOnAStage();

    // A scene whose stage cannot be built hands the game back, and sets no flag.
    t_Scene broken = sceneForTwo(SMITH_NPC);
    // An id of its own, so that the scene loaded under TEST_SCENE is not the one that starts.
    broken.m_mId = TEST_SCENE + 1;
    broken.m_map = {
        {},
        MulId(255, 99, 99),
        0,
        {command(0, t_ChunkMapCreate{{}, STAGE_ROOM, 0, 0, 0}), command(0, t_ChunkMapEnd{{}, END_FLAG + 2, 0})}};
    CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {broken}}));
    CMainSystem::Instance()->startEventScene(broken.m_mId);
    runUntil(isInField);
    EXPECT_EQ(log.take("can't find floor data:"), 1u);
    EXPECT_FALSE(COwnData::Instance()->checkFlag(END_FLAG + 2));
}

TEST_F(Play, ASecondScenePlayerLeavesTheSceneThatIsPlayingToPlayOn) {
    newGame();
    t_Scene script = sceneForTwo(SMITH_NPC);
    script.m_map.m_mMapId = CMap::Instance()->id();
    script.m_map.m_aChunk = {command(2, t_ChunkMapEnd{{}, END_FLAG, 0})};
    EventPlay{*this}.begin(script);
    const CEventScene* playing = CEventScene::Instance();

    // Started again over the field, behind a fade of its own.
    EXPECT_EQ(CMainSystem::Instance()->startEventScene(TEST_SCENE), 0);
    EXPECT_EQ(log.take("already exist CEventScene"), 1u);
    step();
    size_t players = 0;
    for (const Node* root : engine::rootNodes()) players += root->componentsInTree<CEventScene>().size();
    EXPECT_EQ(players, 1u);
    EXPECT_EQ(CEventScene::Instance(), playing);
    // The second start brought its own fade, which must open again although its scene never plays.
    EXPECT_TRUE(reaches([] { return CMainSystem::Instance()->fadeScreen()->isFadeIn(); }));
    runUntil(isInField);
    EXPECT_TRUE(COwnData::Instance()->checkFlag(END_FLAG));
}

TEST_F(Play, AStageSceneThatEndsUnfadedPlaysOnIntoTheFade) {
    newGame();
    loadStageRoom();
    t_Scene script = sceneForTwo(SMITH_NPC);
    script.m_map.m_mFloorId = STAGE_FLOOR;
    script.m_map.m_aChunk = {command(0, t_ChunkMapCreate{{}, STAGE_ROOM, 0, 0, 0}),
                             command(1, t_ChunkMapEnd{{}, END_FLAG, 0})};
    EventPlay play{*this};
    play.begin(script);
    runUntil([] { return CMainSystem::Instance()->isWarp(); });
    ASSERT_TRUE(CEventScene::Instance() && CMainSystem::Instance()->fadeScreen()->isFade());
    // The scene is still there while the screen fades for the way back, so neither the area nor
    // the partner may freeze in view.
    EXPECT_FALSE(CMap::Instance()->getArea()->block());
    EXPECT_FALSE(EventPlay::partner().sleep());
    runUntil(isInField);
    EXPECT_FALSE(currentPlayer()->blockInput() || CMap::Instance()->getArea()->block());
}

TEST_F(Play, AStatuesScenePlaysItsEffectsOverTheFieldThatTheStatueHoldsFrozen) {
    constexpr MulId GREAT_ONE_BEATEN{4, 3, 1};
    newGame();
    // Has no cast and no marker: all its places are counted from the hero, wherever the statue
    // makes him stand.
    t_Scene script;
    script.m_mId = TEST_SCENE;
    script.m_map.m_mMapId = CMap::Instance()->id();
    script.m_camera = {{}, at(t_ScenePosition::PLAYER, 0, 10, -6), at(t_ScenePosition::PLAYER, 0, 1, 1), 50.0f, {}};
    script.m_map.m_aChunk = {
        command(0.5f, t_ChunkMapEffect{{}, 0, GREAT_ONE_BEATEN, at(t_ScenePosition::PLAYER, 0, 0, 2)}),
        command(3, t_ChunkMapEnd{{}, END_FLAG, 0})};
    CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {script}}));
    const auto [front, toStatue] = statuePlaying(TEST_SCENE);
    teleport(front);
    ASSERT_TRUE(runAlong(toStatue, SECOND, [] { return CEventScene::Instance() != nullptr; }));
    CArea& area = *CMap::Instance()->getArea();
    ASSERT_TRUE(area.block()) << "the statue's talk holds the field while its scene plays";

    // Its effect plays, and shakes the camera for a while, although the statue holds the field frozen.
    runUntil([] { return CEventScene::Instance()->time() > 0.6f; });
    EXPECT_GT(particlesOf(GREAT_ONE_BEATEN), 0u) << CEffectMgr::Instance()->blockHold().describe();
    const Node& eye = engine::Camera::main()->node();
    float shaken = 0.0f;
    // Keeps the largest distance from the first position until time 1.5, because a single frame of
    // a shake may happen to lie near the middle.
    for (const Vec3 steady = eye.position(); CEventScene::Instance()->time() < 1.5f; step())
        shaken = std::max(shaken, distance(eye.position(), steady));
    EXPECT_GT(shaken, 0.02f);
    screenshot("statue_scene_effect");
    EXPECT_TRUE(area.block());

    // A freeze that another still holds comes back when the scene ends; the statue's own ends with its talk.
    area.setBlock(true, theTest(), "the test");
    runUntil([] { return !CEventScene::Instance(); });
    step(2);
    EXPECT_FALSE(hero().blockInput());
    // The scene let effects run in spite of the freeze, and its end must put the block back as
    // long as a holder is left.
    EXPECT_TRUE(areEffectsBlocked()) << CEffectMgr::Instance()->blockHold().describe();
    EXPECT_THAT(area.blockHold().takerNames(), testing::ElementsAre("the test"));
    area.setBlock(false, theTest(), "the test");
    EXPECT_FALSE(area.block() || areEffectsBlocked());
    EXPECT_TRUE(COwnData::Instance()->checkFlag(END_FLAG));
}

}  // namespace brisel::test
