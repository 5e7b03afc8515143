#pragma once

#include <optional>
#include <string>

#include "core/system/hold.h"
#include "mapobjects/camera_animation.h"

namespace brisel {

class CArea;
class CPlayer;

/// How the camera frames an object from its front.
struct CloseView {
    float seconds;
    float pitch;
    float distance;
    /// With a value the scene goes dark but for a spot of light there, along the camera's axes from the target.
    std::optional<Vec3> light;
    float yawOffset = 0.0f;
    float yawPerQuarter = 90.0f;

    /// Pitch and yaw for an object that faces `dir`.
    Vec2 angles(int dir) const;
};

/// The pause in which a chest, statue, door or gate has the player to itself: the area is frozen, the player cannot
/// act, and the camera moves in. It is the taker of those holds, named for its object, and ends with it.
class CloseLook : public engine::Tracked {
public:
    /// `name` says whose look it is: "the chest", "the signpost".
    explicit CloseLook(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

    /// The player that the next calls are about.
    void setPlayer(CPlayer& player);
    CPlayer* player() const { return m_player; }

    /// Freezes the area and holds the player's input and camera, or gives back only what this look holds.
    void hold();
    void letGo();
    bool isHolding() const;

    void lookAt(Node* target, const CloseView& view, int dir);
    void lookAt(const Vec3& target, const CloseView& view, int dir);
    bool isLooking() const { return m_camAnim.has_value(); }
    /// One frame of the camera's move in, or back. They answer whether it has arrived, or there is none.
    bool moveIn() { return !m_camAnim || m_camAnim->update(); }
    bool moveOut(float seconds) { return !m_camAnim || m_camAnim->rewind(seconds); }
    bool hasArrived() const { return !m_camAnim || m_camAnim->isFinish(); }
    void restoreLights();
    /// Forgets the move, and leaves camera and lights as they are.
    void stopLooking() { m_camAnim.reset(); }

    /// Undoes everything, and lets the camera swing back behind the idle player.
    void finish();

private:
    void setHeld(bool held);

    std::string m_name;
    Ref<CPlayer> m_player;
    Holding<CArea> m_areaBlock;
    std::optional<CCameraAnimation> m_camAnim;
};

}  // namespace brisel
