#include <algorithm>
#include <limits>
#include <set>

#include <fmt/ranges.h>

#include "characters/monster/npc.h"
#include "characters/monster/npc_data.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/util/brisel_utility.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "mapobjects/chests/treasure.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "screens/system/win_resurrection.h"
#include "story/tutorial/tutorial_mgr.h"
#include "support/adventure/playthrough.h"
#include "support/play.h"

namespace brisel::test {
namespace {

/// In release a group plays every seed, since the tests count how often a beginner fares badly. The sanitizers look
/// for faults in the code that a run goes through, which the first seeds of a group go through as the others do, so
/// under them a group plays those alone.
#ifdef __SANITIZE_ADDRESS__
constexpr bool IS_SANITIZED = true;
#else
constexpr bool IS_SANITIZED = false;
#endif
constexpr MulId MEADOW{250, 6, 3}, WOOD{250, 6, 4};
/// The first lesson's opponent, whom the lesson itself brings on.
constexpr MulId LESSONS_OPPONENT{4, 1, 1};
/// Time enough to see a monster coming and walk off.
constexpr int FRAMES_UNTOUCHED = 3 * Driver::SECOND;
/// How long a hero who continues and stands still is watched.
constexpr int FRAMES_WATCHED = 10 * Driver::SECOND;

/// How far a living monster of the hero's area stands, and how far beyond its sight of him that is.
struct Nearest {
    float distance = 1e9f;
    float beyondSight = 1e9f;

    bool isTooNear() const {
        constexpr float REACH_OF_BLOWS = 4.0f;
        return CMap::Instance()->id().Upper() == CMap::WORLD ? beyondSight <= 0.0f : distance < REACH_OF_BLOWS;
    }
};

/// The living monsters of the hero's area, summoned ones aside, which come and go with their master.
std::vector<const CNpc*> monstersAround(bool withLessonsOpponent = true) {
    std::vector<const CNpc*> around;
    const CPlayer& hero = Driver::hero();
    for (CNpcBase* npc : CCharMgr::Instance()->findNpcs()) {
        const auto* monster = dynamic_cast<CNpc*>(npc);
        if (!monster || monster->isDead() || monster->area() != hero.area() || monster->parent()) continue;
        if (!withLessonsOpponent && monster->npcId() == LESSONS_OPPONENT) continue;
        around.push_back(monster);
    }
    return around;
}

Nearest howNear(const CNpc& monster) {
    const float away = distance(monster.position(), Driver::hero().position());
    const t_NpcSrcDataOne* record = CNpcStatusSrcMgr::Instance()->find(monster.npcId());
    return {away, away - (record ? record->m_hateRange : 0.0f)};
}

Nearest nearestMonster(bool withLessonsOpponent = true) {
    Nearest nearest;
    for (const CNpc* monster : monstersAround(withLessonsOpponent)) {
        const Nearest it = howNear(*monster);
        nearest.distance = std::min(nearest.distance, it.distance);
        nearest.beyondSight = std::min(nearest.beyondSight, it.beyondSight);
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

/// Watches every arrival of the hero, by a door, a seam, stairs or Continue, for the monsters around him, and those
/// that come out in the moment after it. In a block he must be out of their sight, in a room out of the reach of their
/// blows. No chest's show and no lesson may begin with a monster beside him either.
struct ArrivalWatch {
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
            } else if (m_framesSinceArrival < FRAMES_UNTOUCHED && !m_isComing) {
                ++m_framesSinceArrival;
                watchComingOut();
            }
            const bool isShown = isShowing();
            if (isShown && !m_wasShowing) beginShow();
            m_wasShowing = isShown;
        };
    }

    void beginShow() {
        const float nearest = nearestMonster(false).distance;
        if (nearest < 4.0f)
            crowdedShows.push_back({CMap::Instance()->id(), fmt::format("{} {} at {:.1f} m", CMap::Instance()->id(),
                                                                        isTeaching() ? "lesson" : "chest", nearest)});
    }

    void arrive() {
        m_isRising = std::exchange(isGettingUp, false);
        m_framesSinceArrival = 0;
        m_known.clear();
        for (const CNpc* monster : monstersAround()) m_known.insert(monster->uid());
        const Nearest nearest = nearestMonster();
        if (nearest.distance > 1e8f) return;
        (m_isRising ? risings : distances).push_back(nearest.distance);
        if (nearest.isTooNear())
            seen.push_back(fmt::format("{}{} at {:.1f} m", m_isRising ? "getting up in " : "", CMap::Instance()->id(),
                                       nearest.distance));
    }

    /// A group that wakes a moment after the hero has come must not set its monsters down beside him either. A road of
    /// a random floor that is only a few cells long has no room to keep them off: counted apart, not held.
    void watchComingOut() {
        for (const CNpc* monster : monstersAround(false)) {
            if (!m_known.insert(monster->uid()).second) continue;
            const Nearest it = howNear(*monster);
            comingOut.push_back(it.distance);
            if (!it.isTooNear()) continue;
            const std::string what = fmt::format("{}{}: one came out at {:.1f} m", m_isRising ? "getting up in " : "",
                                                 CMap::Instance()->id(), it.distance);
            (isInRoad() ? crampedInRoads : seen).push_back(what);
        }
    }

    static bool isInRoad() {
        const CMap& map = *CMap::Instance();
        return map.mapState() == e_MapState::Dungeon && map.generator() &&
               Driver::hero().area() >= map.generator()->topRoad();
    }

    /// Set before the hero gets up after a fall: the next arrival is counted apart.
    bool isGettingUp = false;
    /// The nearest monster on arriving, and on getting up.
    std::vector<float> distances, risings;
    /// How far from the hero monsters came out in the moments after he arrived.
    std::vector<float> comingOut;
    float lowestHp = 1.0f;
    /// Arrivals too near a monster.
    std::vector<std::string> seen;
    /// Monsters that came out beside him in a short road.
    std::vector<std::string> crampedInRoads;
    /// Shows and lessons that began with a monster beside the hero, by place.
    std::vector<std::pair<MulId, std::string>> crowdedShows;

private:
    uint64_t m_heroUid = 0;
    bool m_isComing = false;
    bool m_wasShowing = false;
    bool m_isRising = false;
    int m_framesSinceArrival = FRAMES_UNTOUCHED;
    std::set<uint64_t> m_known;
};

using Seeds = std::vector<int>;

/// A run of seeds, cut into groups that ctest runs side by side, one test for each, and how many of a group's first
/// seeds it plays under the sanitizers.
struct SeedGroups {
    int first, count, groups, playedSanitized;
};
/// Those of the tests that end at the cellars' stairs or sooner, and those of the whole adventure.
constexpr SeedGroups EARLY_SEEDS{1, 20, 3, 2}, WHOLE_ADVENTURE_SEEDS{101, 20, 5, 1};
/// Those of the falls in the Hollow.
constexpr SeedGroups GET_UP_SEEDS{201, 20, 2, 2};

/// Registers the test NAME/SeedsFirstToLast for each group of seeds, which PLAY plays (under the sanitizers only the
/// group's first seeds).
void registerForEachGroup(const std::string& name, void (*play)(Play& test, const Seeds& seeds),
                          SeedGroups run = EARLY_SEEDS) {
    class Group : public Play {
    public:
        Group(void (*play)(Play&, const Seeds&), Seeds seeds) : m_play(play), m_seeds(std::move(seeds)) {}
        void TestBody() override { m_play(*this, m_seeds); }

    private:
        void (*m_play)(Play&, const Seeds&);
        Seeds m_seeds;
    };
    for (int group = 0; group < run.groups; ++group) {
        const int first = run.first + group * run.count / run.groups;
        const int last = run.first + (group + 1) * run.count / run.groups - 1;
        Seeds seeds;
        for (int seed = first; seed <= last && (!IS_SANITIZED || seed - first < run.playedSanitized); ++seed)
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

/// Gets up by touch where the game revives a fallen hero, and watches him there for a while; answers the seconds he
/// stood before a blow, or none when he was not struck.
std::optional<float> getUp(Driver& game, ArrivalWatch& watch) {
    watch.isGettingUp = true;
    game.tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
    game.runUntil([&] { return !watch.isGettingUp; }, 30 * Driver::SECOND);
    const float hp = Driver::hero().hp();
    for (int frames = 0; frames < FRAMES_WATCHED; ++frames) {
        if (Driver::hero().hp() < hp) return static_cast<float>(frames) / Driver::SECOND;
        game.step();
    }
    return std::nullopt;
}

// One who falls in the Hollow's first room, once its monsters have come out, gets up at its stairs on a floor made
// anew, where the room's group wakes again at once. He must not get up within the reach of their blows, nor be struck
// before he can walk off.
void getUpInTheHollow(Play&, const Seeds& seeds) {
    constexpr MulId HOLLOWS_ENTRANCE{2, 0, 0xFFFE};
    std::vector<float> risings, comingOut;
    std::vector<std::string> seen, struck, struckAtOnce;
    for (const int seed : seeds) {
        Driver game;
        game.options.seed = seed;
        game.takesScreenshots = false;
        ArrivalWatch watch(game);
        game.newGame();
        game.warp(HOLLOWS_ENTRANCE);
        for (int frames = 0; frames < FRAMES_UNTOUCHED; ++frames) {
            Driver::hero().setHp(Driver::hero().maxhp());
            game.step();
        }
        Driver::hero().setHp(0.0f);
        Driver::hero().onDead(nullptr);
        if (const std::optional<float> after = getUp(game, watch)) {
            struck.push_back(fmt::format("seed {} after {:.1f} s", seed, *after));
            if (*after * Driver::SECOND < FRAMES_UNTOUCHED) struckAtOnce.push_back(struck.back());
        }
        EXPECT_EQ(CMap::Instance()->id().Upper(), HOLLOWS_ENTRANCE.Upper()) << "seed " << seed;
        risings.insert(risings.end(), watch.risings.begin(), watch.risings.end());
        comingOut.insert(comingOut.end(), watch.comingOut.begin(), watch.comingOut.end());
        for (const std::string& each : watch.seen) seen.push_back(fmt::format("seed {}: {}", seed, each));
        EXPECT_THAT(game.log.problems(), testing::IsEmpty()) << "seed " << seed;
    }
    fmt::print("seeds {}: nearest monster on getting up in the Hollow: median {:.1f} m, closest {:.1f} m, on {} of {}; "
               "coming out after it: closest {:.1f} m; struck within {} s: {}\n",
               fmt::join(seeds, ", "), median(risings), risings.empty() ? 0.0f : std::ranges::min(risings),
               risings.size(), seeds.size(), comingOut.empty() ? 0.0f : std::ranges::min(comingOut),
               FRAMES_WATCHED / Driver::SECOND, fmt::join(struck, ", "));
    EXPECT_THAT(seen, testing::IsEmpty()) << fmt::format("{}", fmt::join(seen, "; "));
    EXPECT_THAT(struckAtOnce, testing::IsEmpty()) << fmt::format("{}", fmt::join(struckAtOnce, "; "));
}

/// How far a beginner plays, and how often he may fall on the way.
struct Journey {
    /// How many stages of the adventure are played, from the title.
    size_t stages;
    /// Whether a fallen hero gets up before his seed ends.
    bool getsUp;
    size_t mostFalls;
};

/// Far enough to take his key on the cellars' first floor; falling on one seed of a group at most, three of twenty.
constexpr Journey TO_THE_CELLARS_STAIRS{4, false, 1};
/// From the title to the credits, falling on one seed of a group at most: of the twenty of each manner they fell on
/// two or three, at Lull, in the hills or at the guardian.
constexpr Journey THROUGH_THE_ADVENTURE{std::numeric_limits<size_t>::max(), true, 1};

// One who fights as a beginner does, walking up to the nearest monster and tapping it without guard, dodge or lock,
// carries his wounds from fight to fight, and only a dropped heart makes them good. One who has learnt to lock on
// fights the same way, but goes for what the sight has chosen. Both get through as far as the journey goes, falling
// no more often than it allows. One who falls gets up where the game revives him, out of reach of the monsters there
// and unhurt for a moment, and his seed ends.
template <bool locksOn, const Journey& journey>
void playAsABeginner(Play& test, const Seeds& seeds) {
    const auto stages = adventureStages().first(std::min(journey.stages, adventureStages().size()));
    const std::string manner = locksOn ? "locking on" : "tapping";
    std::vector<float> distances, risings, comingOut;
    std::vector<std::string> seen, crampedInRoads;
    std::vector<std::string> crowded;
    // Outdoors the fight leaves a monster that it cannot reach, and one that has come after the hero along the road
    // still stands beside a chest on some seeds as it opens, as a meadow hopper does beside Bram's: counted here, not
    // yet held.
    std::vector<std::string> crowdedOutdoors;
    std::vector<std::string> falls;
    std::vector<std::string> struckOnGettingUp, struckAtOnce;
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
            if (fell && journey.getsUp) {
                if (const std::optional<float> struck = getUp(game, watch)) {
                    const std::string when = fmt::format("seed {} after {:.1f} s", seed, *struck);
                    struckOnGettingUp.push_back(when);
                    if (*struck * Driver::SECOND < FRAMES_UNTOUCHED) struckAtOnce.push_back(when);
                }
            }
        }
        distances.insert(distances.end(), watch.distances.begin(), watch.distances.end());
        risings.insert(risings.end(), watch.risings.begin(), watch.risings.end());
        comingOut.insert(comingOut.end(), watch.comingOut.begin(), watch.comingOut.end());
        seen.insert(seen.end(), watch.seen.begin(), watch.seen.end());
        for (const std::string& road : watch.crampedInRoads)
            crampedInRoads.push_back(fmt::format("seed {}: {}", seed, road));
        for (const auto& [place, show] : watch.crowdedShows)
            (place.Upper() == CMap::WORLD ? crowdedOutdoors : crowded)
                .push_back(fmt::format("seed {}: {}", seed, show));
        lowest.push_back(watch.lowestHp);
        game.log.take("can't create drop treasure");
        test.log.take("can't create drop treasure");
        EXPECT_THAT(game.log.problems(), testing::IsEmpty()) << manner << ", seed " << seed;
    }
    fmt::print(
        "{}, seeds {}: falls: {} of {} ({}); lowest hit points: median {:.0f} %, least {:.0f} %; nearest monster on "
        "arriving: median {:.1f} m, closest {:.1f} m; coming out after it: median {:.1f} m, closest {:.1f} m; on "
        "getting up: {}; struck on getting up: {}; chests opened outdoors beside a monster: {}; came out beside him in "
        "a short road: {}\n",
        manner, fmt::join(seeds, ", "), falls.size(), seeds.size(), fmt::join(falls, ", "), 100.0f * median(lowest),
        100.0f * std::ranges::min(lowest), median(distances), std::ranges::min(distances), median(comingOut),
        comingOut.empty() ? 0.0f : std::ranges::min(comingOut),
        risings.empty() ? "nobody near" : fmt::format("{:.1f} m", fmt::join(risings, " m, ")),
        fmt::join(struckOnGettingUp, ", "), fmt::join(crowdedOutdoors, ", "), fmt::join(crampedInRoads, ", "));
    EXPECT_THAT(seen, testing::IsEmpty()) << manner << ": " << fmt::format("{}", fmt::join(seen, "; "));
    EXPECT_THAT(crowded, testing::IsEmpty()) << manner << ": " << fmt::format("{}", fmt::join(crowded, "; "));
    EXPECT_THAT(struckAtOnce, testing::IsEmpty()) << manner << ": struck on getting up";
    EXPECT_LE(falls.size(), journey.mostFalls) << manner;
}

[[maybe_unused]] const bool registered = [] {
    registerForEachGroup("NobodyContinuesInSightOfAMonster", continueWhereTheGameSaved);
    registerForEachGroup("NobodyGetsUpInTheHollowWithinReach", getUpInTheHollow, GET_UP_SEEDS);
    registerForEachGroup("ABeginnerReachesTheCellarsStairs/Tapping", playAsABeginner<false, TO_THE_CELLARS_STAIRS>);
    registerForEachGroup("ABeginnerReachesTheCellarsStairs/LockingOn", playAsABeginner<true, TO_THE_CELLARS_STAIRS>);
    registerForEachGroup("ABeginnerGetsThroughTheAdventure/Tapping", playAsABeginner<false, THROUGH_THE_ADVENTURE>,
                         WHOLE_ADVENTURE_SEEDS);
    registerForEachGroup("ABeginnerGetsThroughTheAdventure/LockingOn", playAsABeginner<true, THROUGH_THE_ADVENTURE>,
                         WHOLE_ADVENTURE_SEEDS);
    return true;
}();

}  // namespace
}  // namespace brisel::test
