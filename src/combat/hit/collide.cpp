/*
 * Decides whether a sphere touches the shape of a blow. The upright shapes work in two steps: the
 * sphere is cut down to the circle it has within the shape's height band, and that circle is
 * tested on the ground plane, where only x and z count. The sphere and the capsule are tested
 * directly in three dimensions. Both kinds of sector rest on the segment test, so a change there
 * reaches them too.
 */
#include "combat/hit/collide.h"

#include <algorithm>

#include "core/maths/angle.h"

namespace brisel {
namespace {

/// A capsule shorter than this is a sphere.
constexpr float SHORTEST_LINE = 0.001f;

constexpr float squared(float value) {
    return value * value;
}

Vec2 onGround(Vec3 point) {
    return {point.x, point.z};
}

/// The unit vectors along a sector's two edges.
std::array<Vec2, 2> edgesOf(const CSector& sector) {
    const int first = sector.direction() - sector.angle() / 2;
    // The second edge is counted from the first, so an odd angle keeps its full width: direction
    // 100 and angle 31 give edges at 85 and 116.
    return {Angle::SinCos(first), Angle::SinCos(first + sector.angle())};
}

/// Whether the circle's centre lies between the sector's edges, and the circle within the sector's reach.
bool liesInOpening(Vec3 pos, float r, const CSector& sector) {
    const Vec2 apex = onGround(sector.center);
    const Vec2 toward = engine::normalized(onGround(pos) - apex);
    // The segment runs from the apex straight toward the circle, as long as the sector's radius,
    // so touching it means being within reach.
    if (!CCollide::intersect(pos, r, apex, toward * sector.radius)) return false;
    // Rounding can carry the product of two unit vectors slightly past 1, where `acos` gives no
    // number.
    const float cosine = std::clamp(dot(toward, Angle::SinCos(sector.direction())), -1.0f, 1.0f);
    return Angle::Rad2Ang(std::acos(cosine)) < sector.angle() / 2;
}

}  // namespace

void CCollide::set(Vec3 c, float r) {
    center = c;
    radius = r;
}

float CCollide::intersect(Vec3 c, float r, float thickness) const {
    const Vec3 offset = c - center;
    const float outside = std::abs(offset.y) - thickness;
    if (outside > r) return -1.0f;
    // A centre beyond the band leaves a smaller circle at the band's edge: with r 5, thickness 2
    // and a height difference of 5, `outside` is 3 and the section is sqrt(25 - 9) = 4.
    const float section = outside <= 0.0f ? r : std::sqrt(r * r - outside * outside);
    return engine::lengthSquared(onGround(offset)) <= squared(section + radius) ? section : -1.0f;
}

bool CCollide::intersect(Vec3 pos, float r, Vec2 vOrg, Vec2 vDir) {
    const Vec2 offset = onGround(pos) - vOrg;
    const float along = dot(vDir, offset);
    const float lengthSq = engine::lengthSquared(vDir);
    // A segment without length touches nothing, and the division below needs a length.
    if (lengthSq == 0.0f) return false;
    if (along < 0.0f) return engine::lengthSquared(offset) < r * r;
    if (along > lengthSq) return engine::lengthSquared(offset - vDir) < r * r;
    // `vDir` is the whole segment, not a unit vector, hence the division. For `vDir` (4, 0) and
    // offset (2, 1), `along` is 8 and the squared distance is 5 - 64 / 16 = 1.
    return engine::lengthSquared(offset) - along * along / lengthSq < r * r;
}

bool CCollide::intersect(Vec3 pos, float r, const CSector& sector) {
    const Vec2 apex = onGround(sector.center);
    const float distanceSq = engine::lengthSquared(onGround(pos) - apex);
    // A circle over the apex touches at any angle. Leaving here also spares `liesInOpening` a
    // direction of zero length.
    if (distanceSq <= r * r) return true;
    if (distanceSq > squared(sector.radius + r)) return false;
    return liesInOpening(pos, r, sector) || std::ranges::any_of(edgesOf(sector), [&](Vec2 edge) {
               return intersect(pos, r, apex, edge * sector.radius);
           });
}

bool CCollide::intersect(Vec3 pos, float r, const CClippedSector& sector) {
    const Vec2 apex = onGround(sector.center);
    const Vec2 offset = onGround(pos) - apex;
    const float distanceSq = engine::lengthSquared(offset);
    const float inner = sector.inner();
    if (distanceSq > squared(sector.radius + r)) return false;
    // Rejects a circle wholly inside the hole: with inner 4 and r 1, a centre nearer than 3.
    // Without `r < inner`, the square would hide a negative difference and reject large circles
    // that reach the ring.
    if (r < inner && distanceSq < squared(inner - r)) return false;

    const auto touchesEdge = [&](Vec2 edge) {
        // The two corners are tested by themselves because the segment test answers false when
        // inner and outer radius are equal.
        return engine::lengthSquared(edge * sector.radius - offset) < r * r ||
               engine::lengthSquared(edge * inner - offset) < r * r ||
               intersect(pos, r, apex + edge * inner, edge * (sector.radius - inner));
    };
    return liesInOpening(pos, r, sector) || std::ranges::any_of(edgesOf(sector), touchesEdge);
}

bool CSphere::intersect(Vec3 c, float r) const {
    return engine::lengthSquared(c - center) <= squared(radius + r);
}

std::string CSphere::ToString() const {
    return fmt::format("{{ ({},{},{}) {} }}", center.x, center.y, center.z, radius);
}

bool CCircle::intersect(Vec3 c, float r) const {
    return CCollide::intersect(c, r, m_thickness) >= 0.0f;
}

CSector::CSector(Vec3 c, float r, float thickness, int angAngle, int angDirection) {
    set(c, r, thickness, angAngle, angDirection);
}

void CSector::set(Vec3 c, float r, float thickness, int angAngle, int angDirection) {
    CCollide::set(c, r);
    m_thickness = thickness;
    m_angAngle = angAngle;
    m_angDirection = angDirection;
}

bool CSector::intersect(Vec3 c, float r) const {
    const float section = CCollide::intersect(c, r, m_thickness);
    // The section replaces `r` from here on. Zero is still a touch, as only a negative value means
    // clear of the band.
    return section >= 0.0f && CCollide::intersect(c, section, *this);
}

std::string CSector::ToString() const {
    return fmt::format("{{ ({},{},{},{},{},{}) }}", center.x, center.y, center.z, radius, m_angAngle, m_angDirection);
}

CClippedSector::CClippedSector(Vec3 c, float r, float thickness, int angAngle, int angDirection, float fInner)
    : CSector(c, r, thickness, angAngle, angDirection), m_fInner(fInner) {}

void CClippedSector::set(Vec3 c, float r, float thickness, int angAngle, int angDirection, float fInner) {
    CSector::set(c, r, thickness, angAngle, angDirection);
    m_fInner = fInner;
}

bool CClippedSector::intersect(Vec3 c, float r) const {
    const float section = CCollide::intersect(c, r, m_thickness);
    return section >= 0.0f && CCollide::intersect(c, section, *this);
}

void CLine::set(Vec3 vO, Vec3 vD, float r) {
    m_origin = vO;
    m_direction = vD;
    // The centre is kept at the middle of the line, so the setters for origin and direction must
    // come through here.
    CCollide::set(vO + vD * 0.5f, r);
}

void CLine::set(float fOx, float fOy, float fOz, float fDx, float fDy, float fDz) {
    set({fOx, fOy, fOz}, {fDx, fDy, fDz}, radius);
}

bool CLine::intersect(Vec3 c, float r) const {
    const Vec3 offset = c - m_origin;
    const float reachSq = squared(radius + r);
    const float lineLength = length(m_direction);
    if (lineLength < SHORTEST_LINE) return engine::lengthSquared(offset) < reachSq;
    const Vec3 unit = m_direction / lineLength;
    // The clamp picks the nearest point of the line: on a line of length 4, a projection of 6 is
    // measured from the far end.
    return engine::lengthSquared(offset - unit * std::clamp(dot(unit, offset), 0.0f, lineLength)) <= reachSq;
}

std::string CLine::ToString() const {
    return fmt::format("{{ ({},{},{})-({},{},{}) }}", m_origin.x, m_origin.y, m_origin.z, m_direction.x, m_direction.y,
                       m_direction.z);
}

}  // namespace brisel
