#include "characters/model/char_anim_mgr.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "characters/town/npc_town.h"
#include "core/maths/angle.h"
#include "map/map.h"
#include "screens/quest/win_quest_list.h"
#include "screens/shop/win_shop.h"
#include "story/balloon/win_words_balloon.h"
#include "support/play.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

/// A box in the frame of the head bone, in the units of the people's models.
struct BoneBox {
    Vec3 lo, hi;
};
constexpr float PERSON_UNIT = 0.08f;
constexpr Vec3 HEAD_BONE_AT{0.0f, 13.0f, 0.0f};
/// The hero's head with its hair, and the front of a speaker's face from the chin to the brows.
constexpr BoneBox HERO_HEAD{{-6.7f, 13.0f, -5.7f}, {6.7f, 27.0f, 5.9f}};
constexpr BoneBox FACE{{-4.5f, 14.0f, 5.0f}, {4.5f, 19.6f, 5.0f}};
/// More of a face than this may not hide behind the hero's head, and the face must turn at least this much to us.
constexpr float MOST_COVERED = 0.2f;
constexpr float LEAST_FACING = 0.1f;

struct ScreenRect {
    Vec2 lo{std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest()};

    void add(Vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    float area() const { return lo.x < hi.x && lo.y < hi.y ? (hi.x - lo.x) * (hi.y - lo.y) : 0.0f; }
    ScreenRect overlap(const ScreenRect& other) const {
        ScreenRect shared;
        shared.lo = glm::max(lo, other.lo);
        shared.hi = glm::min(hi, other.hi);
        return shared;
    }
};

std::array<Vec3, 8> cornersOf(const Node& head, const BoneBox& box) {
    std::array<Vec3, 8> points;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 p{i & 1 ? box.hi.x : box.lo.x, i & 2 ? box.hi.y : box.lo.y, i & 4 ? box.hi.z : box.lo.z};
        points[i] = Vec3(head.localToWorld() * Vec4((p - HEAD_BONE_AT) * PERSON_UNIT, 1.0f));
    }
    return points;
}

/// What a box covers of the screen, cut at the near plane: nothing when it lies wholly behind it.
ScreenRect coverOf(const engine::Camera& camera, const std::array<Vec3, 8>& points) {
    const auto depth = [&](const Vec3& p) { return camera.worldToScreen(p).z - camera.nearPlane; };
    ScreenRect rect;
    for (size_t i = 0; i < points.size(); ++i) {
        if (depth(points[i]) >= 0.0f) rect.add(Vec2(camera.worldToScreen(points[i])));
        for (const size_t axis : {1u, 2u, 4u}) {
            const size_t k = i | axis;
            const float a = depth(points[i]);
            const float b = depth(points[k]);
            if (k == i || (a < 0.0f) == (b < 0.0f)) continue;
            const Vec3 cut = engine::lerp(points[i], points[k], a / (a - b));
            rect.add(Vec2(camera.worldToScreen(cut + camera.node().forward() * 0.001f)));
        }
    }
    return rect;
}

/// A person from the feet to the top of the head, as the corners of a box in the world.
std::array<Vec3, 8> bodyOf(const CChar& person) {
    constexpr float HALF_WIDTH = 0.45f;
    const Vec3 feet = person.position();
    Vec3 lo = feet - Vec3(HALF_WIDTH, 0.0f, HALF_WIDTH);
    Vec3 hi = feet + Vec3(HALF_WIDTH, 0.0f, HALF_WIDTH);
    for (const Vec3& point : cornersOf(*person.shape()->getTransform(CCharAnimMgr::BONE_Head), HERO_HEAD)) {
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
    std::array<Vec3, 8> points;
    for (size_t i = 0; i < points.size(); ++i) points[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    return points;
}

/// The other town people that show in the picture nearer the camera than both speakers, or over one of them and
/// nearer than the other. Those behind the two are the scene's background.
std::vector<std::string> bystandersOf(const engine::Camera& camera, const CChar& speaker) {
    const engine::Rect view = camera.pixelViewport();
    ScreenRect picture;
    picture.add({view.x, view.y});
    picture.add({view.xMax(), view.yMax()});
    const Vec3 eye = camera.node().position();
    ScreenRect speakers = coverOf(camera, bodyOf(speaker));
    const ScreenRect hero = coverOf(camera, bodyOf(Driver::hero()));
    speakers.add(hero.lo);
    speakers.add(hero.hi);
    const float speakerDistance = glm::distance(eye, speaker.position());
    const float heroDistance = glm::distance(eye, Driver::hero().position());

    std::vector<std::string> names;
    for (CNpcBase* npc : CCharMgr::Instance()->findNpcs()) {
        const auto* other = dynamic_cast<const CNpcTown*>(npc);
        if (!other || other == &speaker || !other->gameObject()->isActiveInTree()) continue;
        const ScreenRect shown = coverOf(camera, bodyOf(*other)).overlap(picture);
        if (shown.area() <= 0.0f) continue;
        const float distance = glm::distance(eye, other->position());
        if (distance < std::min(speakerDistance, heroDistance)) {
            names.push_back(fmt::format("{} stands in the foreground, over {:.1f}% of the picture", other->name(),
                                        100.0f * shown.area() / picture.area()));
        } else if (distance < std::max(speakerDistance, heroDistance) && shown.overlap(speakers).area() > 0.0f) {
            names.push_back(fmt::format("{} stands in the way", other->name()));
        }
    }
    return names;
}

/// How far above the top of the face the speech balloon's tail ends, in pixels. The bubble lies above the end of its
/// tail, so a tail that ends above the brows keeps all of the balloon off the face.
std::optional<float> balloonAbove(const ScreenRect& face, const engine::Camera& camera) {
    CWinWordsBalloon* balloon = findWindow<CWinWordsBalloon>();
    const Node* bubble = balloon ? balloon->node().find("balloon") : nullptr;
    if (!bubble) return std::nullopt;
    // The bubble's node stands at the tail's end, from the window's top left corner with y upward.
    const float screenHeight = CWindowMgr::Instance()->screenHeight();
    const engine::Rect view = camera.pixelViewport();
    const float tip = view.y + (bubble->localPosition().y + screenHeight) * view.height / screenHeight;
    return tip - face.hi.y;
}

/// What is wrong with the main camera's view of the speaker's face; empty when nothing is.
std::string faultsOfView(const CChar& speaker) {
    const engine::Camera& camera = *engine::Camera::main();
    const Vec3 eye = camera.node().position();
    const Node& heroHead = *Driver::hero().shape()->getTransform(CCharAnimMgr::BONE_Head);
    const Node& speakerHead = *speaker.shape()->getTransform(CCharAnimMgr::BONE_Head);

    std::vector<std::string> faults;
    ScreenRect face;
    const std::array<Vec3, 8> facePoints = cornersOf(speakerHead, FACE);
    for (const Vec3& point : facePoints) face.add(Vec2(camera.worldToScreen(point)));
    const bool isInFront = std::ranges::all_of(
        facePoints, [&](const Vec3& point) { return camera.worldToScreen(point).z > camera.nearPlane; });
    const engine::Rect view = camera.pixelViewport();
    if (!isInFront || face.lo.x < view.x || face.lo.y < view.y || face.hi.x > view.xMax() || face.hi.y > view.yMax())
        faults.push_back("the face is not all in the picture");

    const Vec3 faceMiddle = (facePoints[0] + facePoints[7]) * 0.5f;
    const float facing =
        dot(Angle::LookVector(speaker.angle()), engine::normalized(engine::flattened(eye - faceMiddle)));
    if (facing < LEAST_FACING) faults.push_back(fmt::format("the face turns away ({:.2f})", facing));

    const float margin = camera.nearPlane / PERSON_UNIT;
    const Vec3 inHead = Vec3(glm::inverse(heroHead.localToWorld()) * Vec4(eye, 1.0f)) / PERSON_UNIT + HEAD_BONE_AT;
    if (glm::all(glm::greaterThan(inHead, HERO_HEAD.lo - margin)) &&
        glm::all(glm::lessThan(inHead, HERO_HEAD.hi + margin)))
        faults.push_back("the camera is in the hero's head");

    const float covered = face.overlap(coverOf(camera, cornersOf(heroHead, HERO_HEAD))).area() / face.area();
    if (covered > MOST_COVERED) faults.push_back(fmt::format("the hero's head covers {:.0f}% of it", covered * 100.0f));

    for (std::string& bystander : bystandersOf(camera, speaker)) faults.push_back(std::move(bystander));

    if (const std::optional<float> above = balloonAbove(face, camera); !above) {
        faults.push_back("no balloon shows");
    } else if (*above < 0.0f) {
        faults.push_back(fmt::format("the balloon's tail ends {:.0f} px below the brows", -*above));
    }
    return fmt::format("{}", fmt::join(faults, ", "));
}

bool isBalloonWaiting() {
    const CWinWordsBalloon* balloon = findWindow<CWinWordsBalloon>();
    return balloon && balloon->state() == CWinWordsBalloon::e_State::WaitToInput;
}

/// Answers whatever the talk brings up until it is over.
void seeTalkThrough(Driver& game, const Ref<CNpcTown>& person) {
    game.runUntil(
        [&] {
            if (isBalloonWaiting()) {
                game.tap(Driver::MIDDLE);
            } else if (Driver::takesTouches(findWindow<CMessageBox>())) {
                game.tap(*findWindow<CMessageBox>(), CMessageBox::BUTTON_OK);
            } else if (Driver::takesTouches(findWindow<CWinShop>())) {
                game.tap<CWinShop>(CWinShop::BUTTON_Close);
            } else if (Driver::takesTouches(findWindow<CWinQuestList>())) {
                game.tap<CWinQuestList>(CWinQuestList::BUTTON_Close);
            }
            return !person || !person->isTalking();
        },
        60 * Driver::SECOND);
}

CNpcTown* talkingPerson() {
    for (CNpcBase* npc : CCharMgr::Instance()->findNpcs()) {
        if (auto* person = dynamic_cast<CNpcTown*>(npc); person && person->isTalking()) return person;
    }
    return nullptr;
}

/// A walk that brushes past somebody may start a talk on the way: that one is seen through, and the walk goes on.
void walkPastTalks(Driver& game, const Vec3& goal) {
    constexpr int MOST_TRIES = 3;
    for (int tries = 1;; ++tries) {
        try {
            game.walkTo(goal, 1.8f);
        } catch (const Stuck&) {
            if (tries == MOST_TRIES || !talkingPerson()) throw;
        }
        // A talk begun in the walk's last steps holds the hero as well, though he came near enough.
        CNpcTown* talking = talkingPerson();
        if (!talking) return;
        if (tries == MOST_TRIES) throw Stuck(fmt::format("{} talks at the end of every walk", talking->name()));
        seeTalkThrough(game, talking);
    }
}

float groundDistance(const CChar& a, const CChar& b) {
    return glm::length(engine::flattened(a.position() - b.position()));
}

/// Steers straight at the person until the hero is that near, or comes no nearer.
void walkUpTo(Driver& game, const CChar& person, float near) {
    float nearest = std::numeric_limits<float>::max();
    int stillFrames = 0;
    game.runAlong(person.position() - Driver::hero().position(), 5 * Driver::SECOND, [&] {
        const float distance = groundDistance(person, Driver::hero());
        stillFrames = distance < nearest - 0.01f ? 0 : stillFrames + 1;
        nearest = std::min(nearest, distance);
        return distance < near || stillFrames > Driver::SECOND / 3;
    });
    game.step(Driver::SECOND / 6);
}

/// Where the camera stands, from the middle of the two, as an angle off the person's facing.
float degreesOffFace(const CChar& person) {
    const Vec3 middle = (person.position() + Driver::hero().position()) * 0.5f;
    const Vec3 toCamera = engine::flattened(engine::Camera::main()->node().position() - middle);
    return Angle::Ang2Deg(static_cast<int16_t>(Angle::Atan(engine::normalized(toCamera)) - person.angle()));
}

struct Speaker {
    const char* name;
    MulId place;
    MulId person;
    /// Where the hero sets out from, in cells from the person as the content draws them: columns east, rows south.
    std::vector<std::pair<int, int>> starts;
};

TEST_F(Play, EveryTalkShowsTheSpeakersFace) {
    constexpr MulId VILLAGE_BLOCK{250, 5, 3};
    /// Walking into a person, and stopping a step short as a player who taps at once.
    constexpr float WALK_INTO = 0.0f;
    constexpr float STEP_SHORT = 3.2f;
    const Speaker speakers[] = {
        {"elder", VILLAGE_BLOCK, {10, 0, 1}, {{-2, 0}, {-2, -1}, {2, 0}, {0, 3}, {-3, 1}, {2, 2}}},
        {"smith", VILLAGE_BLOCK, {10, 0, 4}, {{1, 1}, {0, 2}, {-2, 1}, {-2, 0}}},
        {"healer", VILLAGE_BLOCK, {10, 0, 5}, {{2, 0}, {-2, 0}, {-1, -2}, {0, -2}, {-1, 1}, {2, -1}}},
        {"child", VILLAGE_BLOCK, {10, 0, 6}, {{-1, -2}, {3, -1}, {-3, 0}, {-1, 1}, {-2, -1}, {2, 1}, {0, 1}}},
        {"farmer", VILLAGE_BLOCK, {10, 0, 7}, {{0, -1}, {-2, 0}, {1, -1}, {-2, -2}, {2, -2}}},
        {"sailor", VILLAGE_BLOCK, {10, 0, 8}, {{2, 0}, {1, 1}, {0, 2}, {2, -1}, {1, -1}, {0, -2}}},
        {"shopkeeper", {255, 50, 1}, {10, 0, 2}, {{0, 3}, {-2, 2}, {2, 2}}},
        {"guildmaster", {255, 50, 2}, {10, 0, 3}, {{0, 3}, {-2, 2}, {2, 2}}},
    };
    newGame();
    for (const Speaker& speaker : speakers) {
        if (CMap::Instance()->id() != speaker.place) warp(speaker.place);
        const Ref<CNpcTown> person = dynamic_cast<CNpcTown*>(npc(speaker.person));
        ASSERT_TRUE(person) << speaker.name;
        const Vec3 home = person->position();
        for (const auto& [east, south] : speaker.starts) {
            for (const float near : {WALK_INTO, STEP_SHORT}) {
                const std::string side = fmt::format("{} from ({}, {}){}", speaker.name, east, south,
                                                     near == STEP_SHORT ? " a step short" : "");
                const Vec3 start =
                    home + Vec3(Grid::SIZE * static_cast<float>(east), 0.0f, -Grid::SIZE * static_cast<float>(south));
                try {
                    walkPastTalks(*this, start);
                } catch (const Stuck& stuck) {
                    FAIL() << side << ": " << stuck.what();
                }
                walkUpTo(*this, *person, near);
                tap(*person);
                if (!reaches(isBalloonWaiting, 3 * SECOND) || !person->isTalking()) {
                    ADD_FAILURE() << fmt::format("{}, {:.2f} apart: the talk did not begin", side,
                                                 groundDistance(*person, hero()));
                } else if (const std::string faults = faultsOfView(*person); !faults.empty()) {
                    ADD_FAILURE() << fmt::format("{}, {:.2f} apart, seen from {:.0f} degrees off the face: {}", side,
                                                 groundDistance(*person, hero()), degreesOffFace(*person), faults);
                    screenshot(fmt::format("talk_view_hidden_{}_{}_{}{}", speaker.name, east, south,
                                           near == STEP_SHORT ? "_short" : ""));
                } else if (east == speaker.starts.front().first && south == speaker.starts.front().second &&
                           near == WALK_INTO) {
                    screenshot(fmt::format("talk_view_{}", speaker.name));
                }
                if (CNpcTown* talking = talkingPerson()) seeTalkThrough(*this, talking);
                ASSERT_TRUE(person) << side;
            }
        }
    }
}

}  // namespace
}  // namespace brisel::test
