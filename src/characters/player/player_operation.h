#pragma once

#include <array>
#include <cstdint>

#include "characters/char_types.h"
#include "core/prelude.h"
#include "core/records/five_cc.h"

namespace engine {
class Collider;
}

namespace brisel {

class CChar;
class CPlayer;
class CStick;
class CWinMain;
struct t_SkillSrcData;

/// The touch control: turns drags, flicks, taps and holds into what the player does, places the camera and draws the
/// stick. Lengths of a stick's axis are in half millimetres, and compared squared.
class CPlayerOperation {
public:
    static constexpr float lnsqStickWalk = 4.0f;
    static constexpr float lnsqStickMove = 100.0f;
    /// A flick is longer than this, and over within `tmStickMoveStep`.
    static constexpr float lnsqStickMoveStep = 225.0f;
    static constexpr float tmStickMoveStep = 0.3f;
    /// The width in pixels of the band along the screen's edges where a touch turns the player.
    static constexpr float TurnInputArea = 48.0f;
    /// How long a flick's trail shows.
    static constexpr float tmReleaseMax = 0.2f;
    /// A shorter touch is a tap; a longer press on a character locks it.
    static constexpr float tmChangeLock = 0.25f;

    // The camera's pitch and distance, from a near to a far locked target.
    static constexpr float minAngX = 20.0f;
    static constexpr float maxAngX = 55.0f;
    static constexpr float minDistance = 8.0f;
    static constexpr float maxDistance = 18.0f;
    static constexpr float unlockDistance = 15.0f;
    static constexpr float tmCameraLate = 0.5f;

    static constexpr FiveCC Sword_Shield{"shild"};
    static constexpr FiveCC Blade_Charge{"chrgB"};

    enum class e_ReleaseType { None, Step };

    explicit CPlayerOperation(CPlayer& cOwn);

    void initialize();
    void update();

    /// Reads this frame's gestures.
    void input();
    /// True when a dodge started or waits to.
    bool step();
    /// True when the move stick made the player walk or run.
    bool move();
    void stop();
    void turn();

    void updateCharge();
    void clearCharge();
    /// `ParryStart` is reported as `Parry`.
    e_ChargeType chargeType() const;
    bool isCharge() const { return m_eChargeType != e_ChargeType::None; }

    bool isStepable() const;
    bool isMovable() const;
    bool isInput() const;
    /// The move stick as a direction on the ground; zero below the threshold for running (`move`) or for walking.
    Vec3 inputDelta(bool move) const;
    Vec3 inputTurn() const;
    /// `posTouch` is in pixels from the screen's centre, y up.
    bool isTurnInputArea(Vec2 posTouch) const;
    /// Where a charge attack aims.
    Vec3 getNearTargetPosition() const;

    CStick* stkMove() const { return m_stkMove; }
    CStick* stkTurn() const { return m_stkTurn; }
    /// (xmin, ymin, xmax, ymax) in pixels from the top left. Touches outside the turn area turn the player.
    Vec4 turnArea() const { return m_turnArea; }
    Vec4 safeArea() const { return m_safeArea; }

    /// Frames the locked target; false when there is none.
    bool updateTargetLock();
    void updateCamera();
    void unlock();
    /// Returns the camera to its usual place above the player, or above `pos` in another camera rectangle.
    void resetCamera(float time);
    void resetCamera(Vec3 pos, Vec4 rectCamera, float time);
    Vec3 cameraTargetPosition() const;
    void renderStick();
    /// Where the stick, or the trail of a flick, is drawn from and to: pixels from the screen's centre.
    Vec2 releaseBegin() const { return m_releaseBegin; }
    Vec2 releaseEnd() const { return m_releaseEnd; }

private:
    static bool isReleased(const CStick& stick);
    static bool isSwipe(const CStick& stick);
    static bool isFlick(const CStick& stick);

    void steer();
    void lockPressedCharacter();
    void readPress(CStick& stick);
    void pressOnCollider(CStick& stick, engine::Collider& collider);
    void readHold();
    void readDrag(CStick& stick);
    void readRelease(CStick& stick);
    void actOnRelease(const CStick& stick);
    void useChargeAttack(size_t level);
    void resolveTap();
    CChar* touchedCharacter() const;
    void talkTo(CChar& chr);
    void ageLastCharge();
    void clearStickRoles();
    void reserveStep();
    bool isHookBusy() const;
    void updateGuard();
    void updateBladeCharge();
    void frameTarget(const CChar& target, Vec3 posTarget);

    CPlayer& m_cOwn;
    Ref<CWinMain> m_cWinMain;

    // The sticks belong to the input component, which lives for the whole run.
    CStick* m_stkMove = nullptr;
    CStick* m_stkTurn = nullptr;
    CStick* m_stkTarget = nullptr;
    Vec4 m_turnArea;
    Vec4 m_safeArea;

    e_ReleaseType m_eReleaseType = e_ReleaseType::None;
    float m_tmRelease = 0.0f;
    Vec2 m_releaseBegin;
    Vec2 m_releaseEnd;
    Vec3 m_velStepReserve;  ///< a dodge that waits for a skill to end

    float m_tmCharge = 0.0f;  ///< negative: no charge until the next press
    e_ChargeType m_eChargeType = e_ChargeType::None;
    e_ChargeType m_eLastChargeType = e_ChargeType::None;  ///< kept for a moment, so that a swipe can aim it
    float m_tmLastCharge = 0.0f;
    std::array<const t_SkillSrcData*, 3> m_aChargeAttack{};

    uint64_t m_uidTouchTarget = 0;  ///< the character that was pressed on
    Ref<engine::Collider> m_colTouchTarget;
    Vec3 m_posTouchTarget;

    uint64_t m_uidTargetOld = 0;  ///< the target that the camera frames
    int m_angRLerp = 0;           ///< the ease counter of the swing to a new target
    Vec3 m_orgR;                  ///< pitch, yaw and distance where that swing began
    Vec3 m_offsetCamera;          ///< how far the camera looks around
    int m_kOffsetCamera = 0;      ///< the blend of that offset, as an angle up to a quarter turn
};

}  // namespace brisel
