#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/config/layers.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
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

using Pixels = std::vector<bool>;

int countOf(const Pixels& pixels) {
    return static_cast<int>(std::ranges::count(pixels, true));
}

int sharedBy(const Pixels& a, const Pixels& b) {
    int shared = 0;
    for (size_t i = 0; i < a.size(); ++i) shared += a[i] && b[i];
    return shared;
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

/// Draws the picture with the renderers under a character switched off.
engine::Image pictureWithout(Driver& game, const CChar& chr) {
    std::vector<engine::Renderer*> shown;
    for (engine::Renderer* renderer : chr.gameObject()->componentsInTree<engine::Renderer>()) {
        if (!renderer->isEnabled()) continue;
        renderer->setEnabled(false);
        shown.push_back(renderer);
    }
    engine::Image picture = game.engine().screenshot();
    for (engine::Renderer* renderer : shown) renderer->setEnabled(true);
    return picture;
}

/// What shows of a monster in the picture and what of it lies behind the hero, as shares of its whole figure.
struct Sight {
    /// The picture, with what is hidden of the figure painted over.
    engine::Image marked;
    int figure = 0;
    bool isAllInPicture = false;
    float shown = 0.0f;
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
    const Pixels figure = visiblyDiffering(alone, pictureWithout(game, monster));
    for (const auto& [camera, mask] : layers) camera->layers = mask;

    // The picture as it is, but for the pass that shows a figure's outline through what stands before it.
    Node* sheer = Node::findInScene("Sheer Camera");
    if (sheer) sheer->setActive(false);
    const engine::Image picture = game.engine().screenshot();
    const Pixels shown = visiblyDiffering(picture, pictureWithout(game, monster));
    const Pixels heroes = visiblyDiffering(picture, pictureWithout(game, Driver::hero()));
    if (sheer) sheer->setActive(true);

    Sight sight;
    sight.marked = picture;
    for (size_t i = 0; i < figure.size(); ++i) {
        if (figure[i] && !shown[i]) sight.marked.pixels[i] = {255, 0, 255, 255};
    }
    sight.figure = countOf(figure);
    if (sight.figure == 0) return sight;
    sight.isAllInPicture = !touchesTheRim(figure, alone);
    sight.shown = static_cast<float>(sharedBy(figure, shown)) / sight.figure;
    sight.behindTheHero = static_cast<float>(sharedBy(figure, heroes)) / sight.figure;
    return sight;
}

CChar* lessonsOpponent() {
    for (CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->type() == e_ObjectType::Npc && !chr->isDead()) return chr;
    }
    return nullptr;
}

// The first fight begins with a look at the opponent from the hero's side, wherever he has walked in the lessons
// before it: the opponent must show whole, with neither the hero nor the scenery before it.
TEST_F(Play, TheFirstFightShowsItsOpponentInPlainSight) {
    struct Place {
        const char* name;
        int column, row;
    };
    // Along the road, where the lesson begins, in the fields on both sides of it, and as near to where the opponent
    // appears as the hero may stand and not be before it: within about 3.5 m of it he stands in the way.
    constexpr Place PLACES[] = {
        {"road_west", 2, 8},    {"road_middle", 8, 8}, {"road_east", 14, 8},  {"north_west", 3, 3},
        {"north_field", 11, 2}, {"north_east", 13, 3}, {"east_field", 13, 5}, {"near_path", 7, 2},
        {"near_field", 10, 3},  {"south_west", 3, 12}, {"pond", 8, 13},       {"chest", 13, 12},
    };
    for (const Place& place : PLACES) {
        SCOPED_TRACE(place.name);
        restart();
        Pupil pupil(*this);
        newGame();
        COwnData::Instance()->setFlag(CTLFirst::FLAG_DONE | t_Flag::Not);
        warpInWorld(blockCell(MEADOW, 2, 8));
        CTutorialMgr::Instance()->beginNumber(0);
        pupil.learnToMove();
        pupil.read(CTLFirst::ReadAboutAttack);
        pupil.reach(CTLFirst::AwaitAttack);
        walkTo(blockCell(MEADOW, place.column, place.row));
        tap(MIDDLE);
        pupil.read(CTLFirst::Warn + 1);
        pupil.reach(CTLFirst::ExplainHearts + 1);
        const CChar* opponent = lessonsOpponent();
        ASSERT_TRUE(opponent);
        const Sight sight = sightOf(*this, *opponent);
        keepScreenshot(sight.marked, fmt::format("lesson_view_{}", place.name));
        const float apart = glm::length(engine::flattened(opponent->position() - hero().position()));
        SCOPED_TRACE(fmt::format("{:.1f} m apart", apart));
        EXPECT_TRUE(sight.isAllInPicture);
        EXPECT_GE(sight.shown, LEAST_SHOWN);
        EXPECT_LE(sight.behindTheHero, MOST_BEHIND_THE_HERO);
    }
}

}  // namespace lesson_view
}  // namespace brisel::test
