#pragma once

#include <vector>

#include "characters/status/status_kinds.h"
#include "core/maths/win_color.h"

namespace brisel {

class CPopDisp;

/// The digit to draw.
enum class e_DamagePop { Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num };

/// Something that the pop-up display shows for a while.
class IPopObject {
public:
    virtual ~IPopObject() = default;
    /// Advances and draws one frame; true once it has finished.
    virtual bool update(CPopDisp& cPopDisp) = 0;
    virtual bool isFinished() const = 0;
};

/// A damage number that grows out of the point of a hit.
class CDamagePop final : public IPopObject {
public:
    bool initialize(const Vec3& pos, uint32_t uDamage, e_AttributeKind eKind, bool bCritical);
    bool update(CPopDisp& cPopDisp) override;
    bool isFinished() const override { return m_angAnim == 0; }

    /// The least significant first.
    const std::vector<e_DamagePop>& digits() const { return m_aNum; }

    /// Shrinks the number and its rise, for a hit close to the camera.
    void setScale(float scale) { m_scale = scale; }
    /// How far along `up` the number must move so that, fully grown, it no longer covers `other`; 0 when it does not.
    float overlap(const CDamagePop& other, const Vec3& right, const Vec3& up) const;
    void raise(const Vec3& offset) { m_pos += offset; }

private:
    /// Where the grown number lies in the plane of the two axes: centre, bottom, width and height.
    Vec4 footprint(const Vec3& right, const Vec3& up) const;

    Vec3 m_pos;
    Vec2 m_szTo;
    float m_scale = 1.0f;
    WinColor m_colFrom;
    WinColor m_colTo;
    int m_angAnim = 0;
    std::vector<e_DamagePop> m_aNum;
};

}  // namespace brisel
