#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "core/config/layers.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "engine/render/camera.h"
#include "engine/scene/running.h"
#include "story/tutorial/tl_first.h"
#include "story/tutorial/tutorial_mgr.h"
#include "support/pictures.h"
#include "support/play.h"
#include "support/players/pupil.h"

namespace brisel::test {
namespace lesson_view {

constexpr MulId MEADOW{250, 6, 3};
/// Of the opponent's figure at least this much shows in the picture, and at most this much lies behind the hero.
constexpr float LEAST_SHOWN = 0.97f;
constexpr float MOST_BEHIND_THE_HERO = 0.02f;
/// A hero who stands in its body crosses its top with his head, from whatever side it is seen.
constexpr float LEAST_SHOWN_WITH_THE_HERO_IN_IT = 0.75f;

using Pixels = std::vector<bool>;

int countOf(const Pixels& pixels) {
    return static_cast<int>(std::ranges::count(pixels, true));
}

/// Whether any of the pixels lies on the picture's rim.
bool touchesTheRim(const Pixels& pixels, const engine::Image& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool isRim = x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1;
            if (isRim && pixels[static_cast<size_t>(y) * picture.width + x]) return true;
        }
    }
    return false;
}

/// What shows of a monster in the picture and what of it lies behind the hero, as shares of its whole figure.
struct Sight {
    /// The picture, with what is hidden of the figure painted over.
    engine::Image marked;
    int figure = 0;
    bool isAllInPicture = false;
    float shown = 0.0f;
    /// Hidden by the hero; his shadow on the figure hides nothing.
    float behindTheHero = 0.0f;
};

Sight sightOf(Driver& game, const CChar& monster) {
    // Drawn alone against the sky, by the main camera only, the monster shows its whole figure.
    std::vector<std::pair<engine::Camera*, engine::LayerMask>> layers;
    for (engine::Camera* camera : engine::Running<engine::Camera>::all()) {
        layers.emplace_back(camera, camera->layers);
        camera->layers = camera->isMain ? camera->layers & (e_Layer::NpcSheer | e_Layer::NpcNoSheer) : 0;
    }
    const engine::Image alone = game.engine().screenshot();
    const Pixels figure = visiblyDiffering(alone, game.pictureWithout(monster));
    for (const auto& [camera, mask] : layers) camera->layers = mask;

    // The picture as it is, but for the pass that shows a figure's outline through what stands before it.
    Node* sheer = Node::findInScene("Sheer Camera");
    if (sheer) sheer->setActive(false);
    const engine::Image picture = game.engine().screenshot();
    const Pixels shown = visiblyDiffering(picture, game.pictureWithout(monster));
    const Pixels heroes = visiblyDiffering(picture, game.pictureWithout(Driver::hero()));
    if (sheer) sheer->setActive(true);

    Sight sight;
    sight.marked = picture;
    int hidden = 0;
    int behindTheHero = 0;
    for (size_t i = 0; i < figure.size(); ++i) {
        if (!figure[i] || shown[i]) continue;
        sight.marked.pixels[i] = {255, 0, 255, 255};
        ++hidden;
        behindTheHero += heroes[i];
    }
    sight.figure = countOf(figure);
    if (sight.figure == 0) return sight;
    sight.isAllInPicture = !touchesTheRim(figure, alone);
    sight.shown = 1.0f - static_cast<float>(hidden) / sight.figure;
    sight.behindTheHero = static_cast<float>(behindTheHero) / sight.figure;
    return sight;
}

CChar* lessonsOpponent() {
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->type() == e_ObjectType::Npc && !chr->isDead()) return chr;
    }
    return nullptr;
}

struct Place {
    std::string name;
    Vec3 position;
};

/// Follows the first lesson from the meadow's west end, swings at the air at `place`, stands there when the lesson
/// stops him, and looks at the opponent as the lesson shows it.
void expectOpponentInPlainSight(Play& game, const Place& place) {
    SCOPED_TRACE(place.name);
    game.restart();
    Pupil pupil(game);
    game.newGame();
    COwnData::Instance()->setFlag(CTLFirst::FLAG_DONE | t_Flag::Not);
    game.warpInWorld(Driver::blockCell(MEADOW, 2, 8));
    CTutorialMgr::Instance()->beginNumber(0);
    pupil.learnToMove();
    pupil.read(CTLFirst::ReadAboutAttack);
    pupil.reach(CTLFirst::AwaitAttack);
    constexpr float WITHIN = 0.1f;
    game.walkTo(place.position, WITHIN);
    game.tap(Driver::MIDDLE);
    // The swing carries him forward; he has three seconds to step back.
    game.runUntil([] { return Pupil::step() == CTLFirst::Warn && !Driver::hero().battle().isActive(); },
                  3 * Driver::SECOND);
    game.walkTo(place.position, WITHIN);
    pupil.read(CTLFirst::Warn + 1);
    pupil.reach(CTLFirst::ExplainHearts + 1);
    const CChar* opponent = lessonsOpponent();
    ASSERT_TRUE(opponent);
    const Sight sight = sightOf(game, *opponent);
    keepScreenshot(sight.marked, fmt::format("lesson_view_{}", place.name));
    const float apart = glm::length(engine::flattened(opponent->position() - Driver::hero().position()));
    SCOPED_TRACE(
        fmt::format("{:.2f} m apart: {:.3f} shown, {:.3f} behind the hero", apart, sight.shown, sight.behindTheHero));
    EXPECT_TRUE(sight.isAllInPicture);
    if (apart < opponent->radius() + Driver::hero().radius()) {
        EXPECT_GE(sight.shown, LEAST_SHOWN_WITH_THE_HERO_IN_IT);
    } else {
        EXPECT_GE(sight.shown, LEAST_SHOWN);
        EXPECT_LE(sight.behindTheHero, MOST_BEHIND_THE_HERO);
    }
}

/// Places on every side of the opponent's marker that is open to the hero: the trees behind it keep him south of it.
std::vector<Place> placesAroundTheOpponent(std::initializer_list<float> distances) {
    constexpr std::pair<const char*, Vec3> SIDES[] = {
        {"west", {-1, 0, 0}},       {"south_west", {-1, 0, -1}}, {"south", {0, 0, -1}},
        {"south_east", {1, 0, -1}}, {"east", {1, 0, 0}},
    };
    const Vec3 marker = Driver::blockCell(MEADOW, 9, 1);
    std::vector<Place> places;
    for (const auto& [side, direction] : SIDES) {
        for (const float distance : distances) {
            places.push_back(
                {fmt::format("{}_{:.1f}m", side, distance), marker + engine::normalized(direction) * distance});
        }
    }
    return places;
}

// The first fight begins with a look at the opponent from the hero's side, wherever he has walked in the lessons
// before it: the opponent must show whole, with neither the hero nor the scenery before it.
TEST_F(Play, TheFirstFightShowsItsOpponentInPlainSight) {
    struct Cell {
        const char* name;
        int column, row;
    };
    // Along the road, where the lesson begins, in the fields on both sides of it, and as near to where the opponent
    // appears as the hero may stand and be seen over his shoulder.
    constexpr Cell CELLS[] = {
        {"road_west", 2, 8},    {"road_middle", 8, 8}, {"road_east", 14, 8},  {"north_west", 3, 3},
        {"north_field", 11, 2}, {"north_east", 13, 3}, {"east_field", 13, 5}, {"near_path", 7, 2},
        {"near_field", 10, 3},  {"south_west", 3, 12}, {"pond", 8, 13},       {"chest", 13, 12},
    };
    for (const Cell& cell : CELLS)
        expectOpponentInPlainSight(*this, {cell.name, blockCell(MEADOW, cell.column, cell.row)});
}

// Nearer, a look over his shoulder would have him stand before the opponent.
TEST_F(Play, TheFirstFightShowsItsOpponentInPlainSightFromBesideIt) {
    for (const Place& place : placesAroundTheOpponent({0.5f, 1.5f})) expectOpponentInPlainSight(*this, place);
}

TEST_F(Play, TheFirstFightShowsItsOpponentInPlainSightFromAFewStepsOff) {
    for (const Place& place : placesAroundTheOpponent({2.5f, 3.5f})) expectOpponentInPlainSight(*this, place);
}

}  // namespace lesson_view
}  // namespace brisel::test
