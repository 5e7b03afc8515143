#pragma once

#include <string>

#include "core/prelude.h"

namespace brisel {

class CClippedSector;
class CSector;

/// The shape of one blow. It lives for a single check against spheres.
class CCollide {
public:
    CCollide() = default;
    CCollide(Vec3 c, float r) : radius(r), center(c) {}
    virtual ~CCollide() = default;

    void set(Vec3 c, float r);

    /// Whether the sphere touches the shape.
    virtual bool intersect(Vec3 c, float r) const = 0;
    /// The radius that a sphere has inside the upright cylinder of this half-height, or -1 when it is clear of it.
    float intersect(Vec3 c, float r, float thickness) const;

    // Tests of a circle on the ground plane: against a sector, a ring sector and a segment.
    static bool intersect(Vec3 pos, float r, const CSector& sector);
    static bool intersect(Vec3 pos, float r, const CClippedSector& sector);
    static bool intersect(Vec3 pos, float r, Vec2 vOrg, Vec2 vDir);

    float radius = 0.0f;
    Vec3 center{0.0f};
};

/// Touches everything.
class CAlways final : public CCollide {
public:
    using CCollide::CCollide;
    bool intersect(Vec3, float) const override { return true; }
};

class CSphere final : public CCollide {
public:
    using CCollide::CCollide;
    bool intersect(Vec3 c, float r) const override;
    std::string ToString() const;
};

/// An upright cylinder that reaches `thickness` above and below its centre.
class CCircle final : public CCollide {
public:
    CCircle() = default;
    CCircle(Vec3 c, float r, float thickness) : CCollide(c, r), m_thickness(thickness) {}
    bool intersect(Vec3 c, float r) const override;

private:
    float m_thickness = 0.0f;
};

/// A slice of a cylinder, opening by `angle` about `direction`.
class CSector : public CCollide {
public:
    CSector(Vec3 c, float r, float thickness, int angAngle, int angDirection);
    void set(Vec3 c, float r, float thickness, int angAngle, int angDirection);
    bool intersect(Vec3 c, float r) const override;
    std::string ToString() const;

    int angle() const { return m_angAngle; }
    void setAngle(int ang) { m_angAngle = ang; }
    int direction() const { return m_angDirection; }
    void setDirection(int ang) { m_angDirection = ang; }

protected:
    int m_angAngle = 0;
    int m_angDirection = 0;
    float m_thickness = 0.0f;
};

/// A sector without the part that is nearer to the apex than `inner`.
class CClippedSector final : public CSector {
public:
    CClippedSector(Vec3 c, float r, float thickness, int angAngle, int angDirection, float fInner);
    void set(Vec3 c, float r, float thickness, int angAngle, int angDirection, float fInner);
    bool intersect(Vec3 c, float r) const override;

    float inner() const { return m_fInner; }
    void setInner(float inner) { m_fInner = inner; }

private:
    float m_fInner = 0.0f;
};

/// A capsule from `origin` to `origin + direction`.
class CLine final : public CCollide {
public:
    CLine() = default;
    CLine(Vec3 vO, Vec3 vD, float r) { set(vO, vD, r); }
    void set(Vec3 vO, Vec3 vD, float r);
    void set(float fOx, float fOy, float fOz, float fDx, float fDy, float fDz);
    bool intersect(Vec3 c, float r) const override;
    std::string ToString() const;

    Vec3 origin() const { return m_origin; }
    void setOrigin(Vec3 vO) { set(vO, m_direction, radius); }
    Vec3 direction() const { return m_direction; }
    void setDirection(Vec3 vD) { set(m_origin, vD, radius); }

private:
    Vec3 m_origin{0.0f};
    Vec3 m_direction{0.0f};
};

}  // namespace brisel
