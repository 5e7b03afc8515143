#include "characters/model/char_anim_mgr.h"
#include "characters/model/char_shape.h"
#include "characters/monster/npc_base.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill_data.h"
#include "core/maths/dir.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "map/area/area.h"
#include "map/map.h"
#include "mapobjects/chests/treasure.h"
#include "mapobjects/warps/warp.h"
#include "screens/hud/win_party.h"
#include "screens/system/win_share.h"
#include "story/scene/event_scene.h"
#include "support/play.h"
#include "support/screen_rects.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace chest_view {

constexpr MulId MEADOW{250, 6, 3}, WOOD{250, 6, 4}, LAKE{250, 7, 3}, HILLS{250, 7, 4}, PEAK{250, 7, 5};
constexpr MulId CELLARS_1{1, 0, CWarp::UPSTAIRS}, CELLARS_2{1, 1, CWarp::UPSTAIRS}, LAST_FLOOR{2, 2, CWarp::UPSTAIRS};
/// More of the find than this may not lie behind the hero's head, a display or the chest's message. The find's
/// rectangle holds every corner of its turning boxes, so it is somewhat larger than what shows of it.
constexpr float MOST_COVERED = 0.0f;

/// The hero's head with its hair or hat, in the frame of the head bone and the units of his model.
constexpr float PERSON_UNIT = 0.08f;
constexpr Vec3 HEAD_BONE_AT{0.0f, 13.0f, 0.0f};
constexpr Vec3 HEAD_LO{-8.0f, 13.0f, -7.0f}, HEAD_HI{8.0f, 27.0f, 7.4f};

/// Where a chest stands: in a world block, or in a room of a floor. Rows count southward, as the content draws them.
struct Place {
    const char* name;
    MulId map;
    int area;
    int column, row;
    std::vector<int> flags;
    /// How far south of the chest the hero sets out.
    int rowsBefore = 2;
    /// What he does there before he walks up to the chest.
    std::function<void(Driver&)> prepare;
};

/// Grows a screen rectangle, y down from the top in layout pixels, by the corners of a box.
void addBox(Vec2& lo, Vec2& hi, const glm::mat4& toWorld, const Vec3& min, const Vec3& max) {
    const engine::Camera& camera = *engine::Camera::main();
    const Rect view = camera.pixelViewport();
    const Vec2 scale(750.0f / view.width, 1334.0f / view.height);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
        const Vec3 onScreen = camera.worldToScreen(Vec3(toWorld * Vec4(corner, 1.0f)));
        const Vec2 point((onScreen.x - view.x) * scale.x, (view.yMax() - onScreen.y) * scale.y);
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
}

/// What the models under a node cover of the screen.
std::optional<Rect> screenRectOf(const Node& model) {
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto* renderer : model.componentsInTree<engine::Renderer>()) {
        if (!renderer->isEnabled() || !renderer->mesh || !renderer->mesh->bounds()) continue;
        const engine::Bounds bounds = *renderer->mesh->bounds();
        addBox(lo, hi, renderer->node().localToWorld(), bounds.min, bounds.max);
    }
    if (lo.x > hi.x) return std::nullopt;
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect screenRectOfHead() {
    const Node& head = *Driver::hero().shape()->getTransform(CCharAnimMgr::BONE_Head);
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    addBox(lo, hi, head.localToWorld(), (HEAD_LO - HEAD_BONE_AT) * PERSON_UNIT, (HEAD_HI - HEAD_BONE_AT) * PERSON_UNIT);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// A control's rectangle in the same frame.
Rect layoutRect(const CWinCtrlBase& ctrl) {
    const Rect centred = screenRect(ctrl);
    return {centred.x + 375.0f, centred.y + 667.0f, centred.width, centred.height};
}

float shareOf(const Rect& part, const Rect& whole) {
    const float w = std::min(part.xMax(), whole.xMax()) - std::max(part.x, whole.x);
    const float h = std::min(part.yMax(), whole.yMax()) - std::max(part.y, whole.y);
    return w > 0.0f && h > 0.0f ? w * h / (whole.width * whole.height) : 0.0f;
}

/// What is wrong with the picture of the find held up; empty when nothing is.
std::string faultsOfShow() {
    const Node* find = engine::Node::findInScene("treasure");
    if (!find) return "nothing is held up";
    const std::optional<Rect> item = screenRectOf(*find);
    if (!item) return "the find has no model";
    std::vector<std::string> faults;
    if (!encloses(Rect{0.0f, 0.0f, 750.0f, 1334.0f}, *item)) faults.push_back("the find is not all in the picture");

    const auto check = [&](const std::string& what, const Rect& cover) {
        if (const float share = shareOf(cover, *item); share > MOST_COVERED)
            faults.push_back(fmt::format("{} covers {:.0f}% of it", what, share * 100.0f));
    };
    check("the hero's head", screenRectOfHead());
    if (const CMessageBox* box = findWindow<CMessageBox>())
        check("the message", layoutRect(*box->find(CMessageBox::TEXTURE_BG)));
    if (const CWinShare* share = findWindow<CWinShare>(); share && !share->hide())
        check("the camera button", layoutRect(*share->find(CWinShare::BUTTON_Share)));
    if (const CWinParty* party = findWindow<CWinParty>(); party && !party->hide()) {
        for (uint32_t id = CWinParty::TEXTURE_Heart0; id < CWinParty::TEXTURE_Heart0 + 20; ++id)
            if (!party->find(id)->hide()) check("a heart", layoutRect(*party->find(id)));
        for (uint32_t id = CWinParty::TEXTURE_Gold0; id < CWinParty::TEXTURE_Gold0 + 6; ++id)
            if (!party->find(id)->hide()) check("the money", layoutRect(*party->find(id)));
    }
    return fmt::format("{}", fmt::join(faults, ", "));
}

/// Puts the hero before the chest, two cells south of it, with its room cleared.
Vec3 goBefore(Driver& game, const Place& place) {
    for (const int flag : place.flags) COwnData::Instance()->setFlag(flag);
    if (CMap::isWorldBlock(place.map)) {
        game.warpInWorld(Driver::blockCell(place.map, place.column, place.row + place.rowsBefore));
        Driver::strikeMonsters();
        return Driver::blockCell(place.map, place.column, place.row);
    }
    if (MulId(CMap::Instance()->id()).Upper() != place.map.Upper() ||
        MulId(CMap::Instance()->id()).Middle() != place.map.Middle())
        game.warp(place.map);
    CMap::Instance()->warp(Driver::hero(), Driver::roomCell(place.area, place.column, place.row + place.rowsBefore),
                           place.area);
    game.runUntil([] { return !Driver::hero().blockInput(); });
    // What the last of them drops may land before the hero, who opens it at once.
    game.runUntil([&] {
        if (Driver::takesTouches(findWindow<CMessageBox>())) game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
        return Driver::strikeMonsters(), CMap::Instance()->getArea()->isWipeout() && !Driver::hero().blockInput();
    });
    return Driver::roomCell(place.area, place.column, place.row);
}

constexpr int story(int index) {
    return t_Flag::Kind_Story | index;
}

TEST_F(Play, EveryChestShowsItsFind) {
    enum { KEY_ROOM = 1, BOW_ROOM = 4 };
    enum { HOOK_ROOM = 1, ANTEROOM = 3, FERRY_ROOM = 4, BELT_ROOM = 5, GOAL_ROOM = 6, VAULT = 8 };
    enum { LAST_REST = 0, DUSK_ROOM = 2 };
    constexpr int BROKEN_ROCK = t_Flag::Kind_Gimmick | 204;
    constexpr int PEG_BROKEN = t_Flag::Kind_Gimmick | 7;
    // The chest of the sword appears when both blocks stand on their goals.
    const auto pushBlocksOntoGoals = [](Driver& game) {
        const auto cell = [](int column, int row) { return Driver::roomCell(GOAL_ROOM, column, row); };
        game.moveBlock(cell(3, 4), Dir::North, 2);
        game.moveBlock(cell(3, 2), Dir::East, 1);
        game.moveBlock(cell(2, 4), Dir::North, 2);
        game.walkTo(cell(3, 3));
    };
    const Place places[] = {
        {"shield", MEADOW, 0, 4, 6, {story(4) | t_Flag::Not, story(13)}},
        {"candle", WOOD, 0, 2, 6, {}},
        {"hat", WOOD, 0, 14, 6, {}},
        {"bottle", LAKE, 0, 14, 5, {}},
        {"lake_heart", LAKE, 0, 10, 13, {}},
        {"bomb_bag", HILLS, 0, 5, 12, {}},
        {"amulet", HILLS, 0, 13, 2, {BROKEN_ROCK}},
        {"armour", PEAK, 0, 13, 5, {}},
        {"key", CELLARS_1, KEY_ROOM, 3, 1, {}},
        {"bow", CELLARS_1, BOW_ROOM, 3, 1, {}},
        {"hook", CELLARS_2, HOOK_ROOM, 4, 1, {}},
        {"potion", CELLARS_2, ANTEROOM, 1, 1, {}},
        {"boss_key", CELLARS_2, FERRY_ROOM, 3, 1, {}, 1},
        {"charm", CELLARS_2, BELT_ROOM, 3, 1, {}},
        {"sword", CELLARS_2, GOAL_ROOM, 3, 1, {}, 4, pushBlocksOntoGoals},
        {"hammer", CELLARS_2, VAULT, 2, 5, {}},
        {"guardian_heart", CELLARS_2, VAULT, 4, 5, {}},
        {"dawn_stone", CELLARS_2, VAULT, 5, 2, {PEG_BROKEN}},
        {"hero_sword", LAST_FLOOR, LAST_REST, 6, 1, {}},
        {"dusk_stone", LAST_FLOOR, DUSK_ROOM, 4, 3, {}},
    };
    // Judges the show whose message is up, keeps its picture when it is faulty or asked for, and answers the message.
    const auto expectInSight = [&](const std::string& name, bool isPictured) {
        if (const std::string faults = faultsOfShow(); !faults.empty()) {
            ADD_FAILURE() << name << ": " << faults;
            screenshot(fmt::format("chest_view_hidden_{}", name));
        } else if (isPictured) {
            screenshot(fmt::format("chest_view_{}", name));
        }
        readMessage();
    };
    newGame();
    // What monsters drop comes in a chest of its own, where they fell: every piece of gear that the game rolls.
    warpInWorld(blockCell(MEADOW, 8, 12));
    Driver::strikeMonsters();
    for (const uint32_t id :
         {MulId(1, 16, 0), MulId(1, 16, 1), MulId(1, 16, 2), MulId(1, 16, 3), MulId(1, 17, 0), MulId(1, 17, 1),
          MulId(1, 24, 0), MulId(1, 24, 1), MulId(1, 24, 2), MulId(1, 2, 0), MulId(1, 3, 0), MulId(1, 1, 0),
          MulId(1, 1, 1), MulId(1, 9, 0), MulId(1, 8, 0), MulId(1, 10, 0)}) {
        teleport(blockCell(MEADOW, 8, 12));
        const Vec3 chest = blockCell(MEADOW, 8, 10);
        CPopDisp::Instance()->createDropItem(CItemDataOne::create(*CItemSrcMgr::Instance()->find(id), 0), chest);
        walkToward(chest, [] { return hero().blockInput(); });
        window<CMessageBox>();
        expectInSight(fmt::format("{}", MulId(id)), false);
        runUntil([] { return !hero().blockInput(); }, 5 * SECOND);
    }
    for (const Place& place : places) {
        const Vec3 chest = goBefore(*this, place);
        if (place.prepare) place.prepare(*this);
        // A chest that a monster left on the way opens first.
        for (int dropped = 0; dropped < 3; ++dropped) {
            walkToward(chest, [] { return hero().blockInput(); });
            window<CMessageBox>();
            if (chestAt(chest)->isOpening()) break;
            readMessage();
            runUntil([] { return !hero().blockInput(); }, 5 * SECOND);
        }
        expectInSight(place.name, true);
        // A find that starts a scene of its own holds the hero until the scene takes him away.
        runUntil([] { return !currentPlayer() || !hero().blockInput() || CEventScene::Instance(); }, 5 * SECOND);
    }
    log.take("can't create drop treasure");
}

}  // namespace chest_view
}  // namespace brisel::test
