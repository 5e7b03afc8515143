#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "core/maths/dir.h"
#include "core/system/main.h"
#include "core/system/main_system_base.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "mapobjects/chests/treasure.h"
#include "resources/models/mesh_resource.h"
#include "resources/sound/sound_effect_mgr.h"
#include "story/story_mgr.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr CloseView TREASURE_VIEW{
    .seconds = 1.0f, .pitch = 40.0f, .distance = 4.0f, .light = Vec3(0.0f, 0.0f, -2.0f), .yawOffset = 30.0f};
constexpr FiveCC PICK_UP_MOTION{"pikup"};
constexpr std::string_view TAKER_NAME = "the chest";
constexpr float FANFARE_VOLUME = 1.5f;
constexpr float HELD_HEIGHT = 1.5f;
constexpr float TURN_DEGREES_PER_SECOND = 180.0f;
constexpr float WHOLE_TURN = 360.0f;
/// From the point that is held up, at the height of the hero's face, to the find's foot. The close view looks down on
/// that point from above his eyes, so a find held lower shows its foot behind his hair or hat.
constexpr float HEAD_CLEARANCE = 1.1f;
/// Anything taller would reach into the displays at the top of the close view.
constexpr float TALLEST_FIND = 0.55f;
/// A find this much longer along z than across is a tool held by its grip: a sword, the bow, the candle.
constexpr float LONG_RATIO = 1.5f;
/// A find thinner than this along x than along z is turned to show its broad side.
constexpr float FLAT_RATIO = 0.6f;
constexpr float QUARTER_TURN = 90.0f;

std::optional<engine::Bounds> extentOf(const Node& model) {
    std::optional<engine::Bounds> extent;
    for (const auto* renderer : model.componentsInTree<engine::Renderer>()) {
        if (!renderer->mesh || !renderer->mesh->bounds()) continue;
        const engine::Bounds part = renderer->mesh->bounds()->transformed(renderer->node().localToWorld());
        if (!extent) extent = part;
        extent->include(part.min);
        extent->include(part.max);
    }
    return extent;
}

/// Turns a model about its mount's origin.
void turn(Node& model, const Vec3& degrees) {
    const engine::Quat rotation = engine::fromEuler(degrees);
    model.setLocalPosition(rotation * model.localPosition());
    model.setLocalRotation(rotation * model.localRotation());
}

/// Puts a model on a new node so that it stands over the player's head, wherever its own origin is: at a weapon's grip,
/// or between the feet for a hat. A tool that lies along z from its grip is stood up, and a flat find shows its face.
Node& mountOverhead(Node& model) {
    Node& mount = Node::create("treasure");
    model.setParent(&mount);
    if (const std::optional<engine::Bounds> lying = extentOf(model)) {
        const Vec3 size = lying->size();
        if (size.z > LONG_RATIO * std::max(size.x, size.y)) turn(model, {-QUARTER_TURN, 0.0f, 0.0f});
    }
    if (const std::optional<engine::Bounds> extent = extentOf(model)) {
        const Vec3 size = extent->size();
        const float scale = TALLEST_FIND / std::max(size.y, TALLEST_FIND);
        const Vec3 foot(extent->center().x, extent->min.y, extent->center().z);
        model.setLocalScale(model.localScale() * scale);
        model.setLocalPosition((model.localPosition() - foot) * scale + Vec3(0.0f, HEAD_CLEARANCE, 0.0f));
        if (size.x < FLAT_RATIO * size.z) turn(model, {0.0f, QUARTER_TURN, 0.0f});
    }
    return mount;
}

}  // namespace

void CTreasure::beginOpening(CPlayer& player) {
    m_look.setPlayer(player);
    m_look.hold();
    const Vec3 inFront = position() + Dir::delta[m_dir & 3] * Grid::SIZE;
    player.moveTo(e_MoveType::Run, inFront, Dir::angle[Dir::reverse[m_dir & 3]]);
    m_state = e_Step::Fanfare;
    CMain::setWindowHideState(true, *this, TAKER_NAME);

    m_mrTreasure = getTreasure();
    m_posSrcTreasure = position();
    m_posTgtTreasure = inFront + Vec3(0.0f, HELD_HEIGHT, 0.0f);
    m_rotTreasure = 0.0f;
}

void CTreasure::runStep(CPlayer& player) {
    switch (m_state) {
    case e_Step::Fanfare: playFanfare(); break;
    case e_Step::Lid:
        if (isFullyOpen()) m_state = e_Step::Lift;
        break;
    case e_Step::Lift: lift(player); break;
    case e_Step::Rise: rise(player); break;
    case e_Step::Camera:
        if (m_look.hasArrived()) showMessage();
        break;
    case e_Step::Message:
        if (m_cMB && !m_cMB->isClose()) break;
        m_look.restoreLights();
        m_look.stopLooking();
        m_state = e_Step::Ending;
        break;
    default: break;
    }
    m_look.moveIn();
    spinModel();
}

void CTreasure::playFanfare() {
    if (CSoundEffectMgr* sound = CSoundEffectMgr::Instance()) {
        m_mOldBgm = sound->bgm();
        sound->playBgm(bgm(), false, FANFARE_VOLUME);
        m_isFanfarePlayed = true;
    }
    open();
    m_state = e_Step::Lid;
}

void CTreasure::lift(CPlayer& player) {
    if (m_mrTreasure && m_mrTreasure->state() == CResourceBase::e_State::NOEXIST) m_mrTreasure.reset();
    if (m_mrTreasure && !m_mrTreasure->isLoaded()) return;

    player.shape()->setHideWeapon(true);
    player.shape()->setMotion(PICK_UP_MOTION, 1.0f, TABLE_CROSS_FADE, true);
    if (Node* model = m_mrTreasure ? instantiateMesh(*m_mrTreasure) : nullptr) {
        m_goTreasure = &mountOverhead(*model);
        m_goTreasure->setLocalPosition(m_posSrcTreasure);
        m_look.lookAt(m_goTreasure.get(), TREASURE_VIEW, m_dir);
    } else {
        // Aimed at the feet, the camera would cut off the head and end up inside a wall next to the chest.
        m_look.lookAt(player.position() + Vec3(0.0f, HELD_HEIGHT, 0.0f), TREASURE_VIEW, m_dir);
    }
    m_state = e_Step::Rise;
}

void CTreasure::rise(const CPlayer& player) {
    const engine::AnimationState* motion = player.shape()->getAnimationState(0u);
    const float progress = motion && motion->enabled ? motion->normalizedTime() : 1.0f;
    if (m_goTreasure) m_goTreasure->setLocalPosition(engine::lerp(m_posSrcTreasure, m_posTgtTreasure, progress));
    if (progress >= 1.0f) m_state = e_Step::Camera;
}

void CTreasure::showMessage() {
    m_cMB = CMessageBox::create(getTreasureComment(), CMessageBox::e_Type::Ok, 0,
                                CMessageBox::bind(this, &CTreasure::dlMBGain));
    m_state = e_Step::Message;
}

// Once answered, the box may stay up with a question that was asked after the chest's; the show does not wait for it.
bool CTreasure::dlMBGain(e_MessageBoxKind, int) {
    m_cMB = nullptr;
    return true;
}

float CTreasure::turnedAngle(float degrees, float seconds) {
    const float turned = degrees + TURN_DEGREES_PER_SECOND * seconds;
    return turned > WHOLE_TURN ? turned - WHOLE_TURN : turned;
}

void CTreasure::spinModel() {
    if (!m_goTreasure) return;
    m_rotTreasure = turnedAngle(m_rotTreasure, deltaTime());
    m_goTreasure->setLocalEuler({0.0f, m_rotTreasure, 0.0f});
}

// Every end of the show gives back what its beginning took, also one that clearing the field cuts short as the hero
// changes area: without it the displays stayed hidden and the music silent until the next map.
void CTreasure::finish() {
    m_look.finish();
    if (m_goTreasure) m_goTreasure->destroyNow();
    if (m_mrTreasure) std::exchange(m_mrTreasure, nullptr)->release();
    m_state = e_Step::Idle;
    if (CStoryMgr* story = CStoryMgr::Instance()) story->onTalk(0);
    CMain::setWindowHideState(false, *this, TAKER_NAME);
    restoreMusic();
}

/// A scene that is being left takes the music with it, and the next one brings its own.
void CTreasure::restoreMusic() {
    CSoundEffectMgr* sound = CSoundEffectMgr::Instance();
    if (!std::exchange(m_isFanfarePlayed, false) || !sound || CMainSystemBase::isAnySceneChanging()) return;
    sound->playBgm(m_mOldBgm, true, 1.0f);
}

}  // namespace brisel
