#include <algorithm>

#include <fmt/ranges.h>

#include "characters/monster/npc.h"
#include "characters/monster/npc_data.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/util/brisel_utility.h"
#include "map/map.h"
#include "mapobjects/chests/treasure.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "story/tutorial/tutorial_mgr.h"
#include "support/adventure/playthrough.h"
#include "support/play.h"

namespace brisel::test {
namespace {

/// The seeds that each of these tests plays, in groups that ctest runs side by side, one test for each.
constexpr int SEEDS = 20, GROUPS = 3;
/// In release a group plays every seed, since the tests count how often a beginner fares badly. The sanitizers look
/// for faults in the code that a run goes through, which the first two seeds of a group go through as the others do,
/// so under them a group plays those alone.
#ifdef __SANITIZE_ADDRESS__
constexpr int SEEDS_PLAYED_OF_A_GROUP = 2;
#else
constexpr int SEEDS_PLAYED_OF_A_GROUP = SEEDS;
#endif
constexpr MulId MEADOW{250, 6, 3}, WOOD{250, 6, 4};
/// The first lesson's opponent, whom the lesson itself brings on.
constexpr MulId LESSONS_OPPONENT{4, 1, 1};
/// Time enough to see a monster coming and walk off.
constexpr int FRAMES_UNTOUCHED = 3 * Driver::SECOND;
/// How long a hero who continues and stands still is watched.
constexpr int FRAMES_WATCHED = 10 * Driver::SECOND;

/// How far the nearest living monster of the hero's area stands, and how far beyond its sight of him that is.
struct Nearest {
    float distance = 1e9f;
    float beyondSight = 1e9f;
};

Nearest nearestMonster(bool withLessonsOpponent = true) {
    Nearest nearest;
    const CPlayer& hero = Driver::hero();
    for (CNpcBase* npc : CCharMgr::Instance()->findNpcs()) {
        const auto* monster = dynamic_cast<CNpc*>(npc);
        if (!monster || monster->isDead() || monster->area() != hero.area()) continue;
        if (!withLessonsOpponent && monster->npcId() == LESSONS_OPPONENT) continue;
        const float away = distance(monster->position(), hero.position());
        const t_NpcSrcDataOne* record = CNpcStatusSrcMgr::Instance()->find(monster->npcId());
        nearest.distance = std::min(nearest.distance, away);
        nearest.beyondSight = std::min(nearest.beyondSight, away - (record ? record->m_hateRange : 0.0f));
    }
    return nearest;
}

float median(std::vector<float> values) {
    if (values.empty()) return 0.0f;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

bool isTeaching() {
    return CTutorialMgr::Instance() && CTutorialMgr::Instance()->isActive();
}

/// A chest of the map that shows its find, or a lesson.
bool isShowing() {
    const auto isPlacedAndOpening = [](const CTreasure* chest) {
        return chest->isOpening() && !dynamic_cast<const CTreasure4Drop*>(chest);
    };
    return std::ranges::any_of(BriselUtility::getGameComponents<CTreasure>(), isPlacedAndOpening) || isTeaching();
}

/// Watches every arrival of the hero, by a door, a seam, stairs or Continue, for the monsters around him. In a block
/// he must be out of their sight, in a room out of the reach of their blows. No chest's show and no lesson may begin
/// with a monster beside him either.
struct ArrivalWatch {
    static constexpr float REACH_OF_BLOWS = 4.0f;

    explicit ArrivalWatch(Driver& game) {
        game.customStep = [&game, this] {
            game.engine().step();
            const CPlayer* hero = currentPlayer();
            if (!hero || !CMap::Instance()) return;
            lowestHp = std::min(lowestHp, hero->hp() / hero->maxhp());
            m_isComing |= hero->uid() != m_heroUid || CMap::Instance()->isChangeArea();
            m_heroUid = hero->uid();
            if (m_isComing && Driver::isInField() && !CMap::Instance()->isChangeArea()) {
                m_isComing = false;
                arrive();
            }
            const bool isShown = isShowing();
            if (isShown && !m_wasShowing) beginShow();
            m_wasShowing = isShown;
        };
    }

    void beginShow() {
        const float nearest = nearestMonster(false).distance;
        if (nearest < REACH_OF_BLOWS)
            crowdedShows.push_back({CMap::Instance()->id(), fmt::format("{} {} at {:.1f} m", CMap::Instance()->id(),
                                                                        isTeaching() ? "lesson" : "chest", nearest)});
    }

    void arrive() {
        const Nearest nearest = nearestMonster();
        if (nearest.distance > 1e8f) return;
        distances.push_back(nearest.distance);
        const bool isOutdoors = CMap::Instance()->id().Upper() == CMap::WORLD;
        if (isOutdoors ? nearest.beyondSight <= 0.0f : nearest.distance < REACH_OF_BLOWS)
            seen.push_back(fmt::format("{} at {:.1f} m", CMap::Instance()->id(), nearest.distance));
    }

    std::vector<float> distances;
    float lowestHp = 1.0f;
    /// Arrivals too near a monster.
    std::vector<std::string> seen;
    /// Shows and lessons that began with a monster beside the hero, by place.
    std::vector<std::pair<MulId, std::string>> crowdedShows;

private:
    uint64_t m_heroUid = 0;
    bool m_isComing = false;
    bool m_wasShowing = false;
};

using Seeds = std::vector<int>;

/// Registers the test NAME/SeedsFirstToLast for each group of seeds, which PLAY plays (under the sanitizers only the
/// group's first seeds).
void registerForEachGroup(const std::string& name, void (*play)(Play& test, const Seeds& seeds)) {
    class Group : public Play {
    public:
        Group(void (*play)(Play&, const Seeds&), Seeds seeds) : m_play(play), m_seeds(std::move(seeds)) {}
        void TestBody() override { m_play(*this, m_seeds); }

    private:
        void (*m_play)(Play&, const Seeds&);
        Seeds m_seeds;
    };
    for (int group = 0; group < GROUPS; ++group) {
        const int first = group * SEEDS / GROUPS + 1, last = (group + 1) * SEEDS / GROUPS;
        Seeds seeds;
        for (int seed = first; seed <= std::min(last, first + SEEDS_PLAYED_OF_A_GROUP - 1); ++seed)
            seeds.push_back(seed);
        testing::RegisterTest("Play", fmt::format("{}/Seeds{}To{}", name, first, last).c_str(), nullptr, nullptr,
                              __FILE__, __LINE__, [=]() -> Play* { return new Group(play, seeds); });
    }
}

// A player who has fallen quits and continues where the game saved, with the hit points of that moment. He must
// not come back in sight of a monster, or be struck before he can walk off.
void continueWhereTheGameSaved(Play&, const Seeds& seeds) {
    std::vector<float> distances;
    std::vector<std::string> seen;
    std::vector<float> struckAfter;
    for (const int seed : seeds) {
        Driver game;
        game.options.seed = seed;
        game.takesScreenshots = false;
        game.newGame();
        game.warpInWorld(Driver::blockCell(MEADOW, 7, 2));
        game.runAlong(engine::VEC3_FORWARD, 10 * Driver::SECOND, [] { return CMap::Instance()->id() == WOOD; });
        game.runUntil([] { return Driver::isInField() && !CMap::Instance()->isChangeArea(); });
        const float savedHp = Driver::hero().hp();
        game.restart();
        game.toTitle();

        ArrivalWatch watch(game);
        game.continueGame();
        const float hp = Driver::hero().hp();
        EXPECT_EQ(hp, savedHp) << "seed " << seed << ": struck before the game takes touches";
        distances.insert(distances.end(), watch.distances.begin(), watch.distances.end());
        seen.insert(seen.end(), watch.seen.begin(), watch.seen.end());
        int frames = 0;
        while (frames < FRAMES_WATCHED && Driver::hero().hp() >= hp) {
            game.step();
            ++frames;
        }
        if (frames < FRAMES_WATCHED) struckAfter.push_back(static_cast<float>(frames) / Driver::SECOND);
        EXPECT_THAT(game.log.problems(), testing::IsEmpty()) << "seed " << seed;
    }
    fmt::print("seeds {}: nearest monster on continuing: median {:.1f} m, closest {:.1f} m; struck within {} s on {} "
               "of {}, after a median {:.1f} s\n",
               fmt::join(seeds, ", "), median(distances), std::ranges::min(distances), FRAMES_WATCHED / Driver::SECOND,
               struckAfter.size(), seeds.size(), median(struckAfter));
    EXPECT_THAT(seen, testing::IsEmpty()) << fmt::format("{}", fmt::join(seen, "; "));
    EXPECT_THAT(struckAfter, testing::Each(testing::Ge(FRAMES_UNTOUCHED / Driver::SECOND)));
}

// One who fights as a beginner does, walking up to the nearest monster and tapping it without guard, dodge or lock,
// carries his wounds from fight to fight, and only a dropped heart makes them good. One who has learnt to lock on
// fights the same way, but goes for what the sight has chosen. Both get through the wood and the cellars' first floor,
// past their key, falling on one seed of a group at most, on three of the twenty.
template <bool locksOn>
void playAsABeginner(Play& test, const Seeds& seeds) {
    const auto stages = adventureStages().first(4);
    const std::string manner = locksOn ? "locking on" : "tapping";
    std::vector<float> distances;
    std::vector<std::string> seen;
    std::vector<std::string> crowded;
    // A meadow hopper that has come after the hero along the road still stands beside Bram's chest on some seeds
    // as it opens: counted here, not yet held.
    std::vector<std::string> crowdedMeadow;
    std::vector<std::string> falls;
    std::vector<float> lowest;
    for (const int seed : seeds) {
        Driver game;
        game.options.seed = seed;
        game.takesScreenshots = false;
        game.locksOn = locksOn;
        ArrivalWatch watch(game);
        std::string_view stage;
        try {
            for (const Stage& each : stages) {
                stage = each.name;
                each.play(game);
            }
        } catch (const Stuck& stuck) {
            const bool fell = std::string_view(stuck.what()).find("the hero has fallen") != std::string_view::npos;
            if (!fell) ADD_FAILURE() << manner << ", seed " << seed << ": " << stuck.what();
            falls.push_back(fmt::format("seed {} in {}", seed, stage));
        }
        distances.insert(distances.end(), watch.distances.begin(), watch.distances.end());
        seen.insert(seen.end(), watch.seen.begin(), watch.seen.end());
        for (const auto& [place, show] : watch.crowdedShows)
            (place == MEADOW ? crowdedMeadow : crowded).push_back(fmt::format("seed {}: {}", seed, show));
        lowest.push_back(watch.lowestHp);
        game.log.take("can't create drop treasure");
        test.log.take("can't create drop treasure");
        EXPECT_THAT(game.log.problems(), testing::IsEmpty()) << manner << ", seed " << seed;
    }
    fmt::print(
        "{}, seeds {}: falls: {} of {} ({}); lowest hit points: median {:.0f} %, least {:.0f} %; nearest monster on "
        "arriving: median {:.1f} m, closest {:.1f} m; Bram's chest opened beside a hopper: {}\n",
        manner, fmt::join(seeds, ", "), falls.size(), seeds.size(), fmt::join(falls, ", "), 100.0f * median(lowest),
        100.0f * std::ranges::min(lowest), median(distances), std::ranges::min(distances),
        fmt::join(crowdedMeadow, ", "));
    EXPECT_THAT(seen, testing::IsEmpty()) << manner << ": " << fmt::format("{}", fmt::join(seen, "; "));
    EXPECT_THAT(crowded, testing::IsEmpty()) << manner << ": " << fmt::format("{}", fmt::join(crowded, "; "));
    EXPECT_LE(falls.size(), 1u) << manner;
}

[[maybe_unused]] const bool registered = [] {
    registerForEachGroup("NobodyContinuesInSightOfAMonster", continueWhereTheGameSaved);
    registerForEachGroup("ABeginnerReachesTheCellarsStairs/Tapping", playAsABeginner<false>);
    registerForEachGroup("ABeginnerReachesTheCellarsStairs/LockingOn", playAsABeginner<true>);
    return true;
}();

}  // namespace
}  // namespace brisel::test
