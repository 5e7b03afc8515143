#pragma once

#include <cstdint>

#include "core/maths/saturate.h"
#include "core/prelude.h"

namespace brisel {

/// Binary angles: plain integers with 65,536 units to a turn. 0 faces +z and a quarter turn +x.
class Angle {
public:
    static constexpr int zero = 0;
    static constexpr int quatPI = 8192;
    static constexpr int halfPI = 16384;
    static constexpr int PI = 32768;
    static constexpr int PI2 = 65536;

    static constexpr int Deg2Ang(float degree) { return saturate(degree * DEG_TO_ANG); }
    static constexpr int Deg2Ang(int degree) { return static_cast<int32_t>(static_cast<uint32_t>(degree) * PI2) / 360; }
    static constexpr float Ang2Deg(int angle) { return static_cast<float>(angle) * ANG_TO_DEG; }
    static constexpr float Ang2Rad(int angle) { return static_cast<float>(Normalize(angle)) * ANG_TO_RAD; }
    static constexpr float Deg2Rad(float degree) { return degree * DEG_TO_RAD; }
    static constexpr int Rad2Ang(float rad) { return saturate(rad * RAD_TO_ANG); }
    /// Truncated to whole degrees.
    static constexpr float Rad2Deg(float rad) { return static_cast<float>(saturate(rad * RAD_TO_DEG)); }

    /// The angle wrapped to -32768..32767.
    static constexpr int Normalize(int angle) { return static_cast<int16_t>(static_cast<uint16_t>(angle)); }
    static constexpr float NormalizeDeg(float deg) { return Ang2Deg(Normalize(Deg2Ang(deg))); }

    static float Sin(int angle);
    static float Cos(int angle);
    static float Tan(int angle);
    /// (sine, cosine).
    static Vec2 SinCos(int angle);
    /// Writes the sine into x and the cosine into z.
    static void SinCos(Vec3& rV, int angle);
    static int Atan(float y, float x);
    /// The heading of a direction on the ground.
    static int Atan(const Vec3& dir);

    static Vec3 LookVector(int angle);
    static Vec3 LookVector(const Quat& q);
    static Quat LookRotation(int angle);
    static int getRotateY(const Quat& q);
    static Vec3 rotateY(const Vec3& src, int ang);

    /// `dst - src` the short way round, in -32768..32768.
    static constexpr int deltaAngle(int dst, int src) { return findNearAngle(dst, src) - Normalize(src); }
    /// `dst` moved by whole turns to within half a turn of the wrapped `src`.
    static constexpr int findNearAngle(int dst, int src) {
        const int wrapped = Normalize(dst);
        const int difference = wrapped - Normalize(src);
        if (difference > PI) return wrapped - PI2;
        return difference < -PI ? wrapped + PI2 : wrapped;
    }
    /// The turn at `p0` from the heading towards `p1` to the heading towards `p2`.
    static int calcAngle(const Vec3& p0, const Vec3& p1, const Vec3& p2);
    static float LerpDeg(float degOrg, float degTgt, float k);

    /// The start value of an easing counter. Each factor function below moves the counter on by one frame of a
    /// movement that takes `speed` seconds; the movement has ended when the counter is 0.
    static constexpr int InitLerpFactor() { return halfPI; }
    /// From 0 to 1, fast at first.
    static float LerpFactor(int& rAngle, float speed);
    /// How much `LerpFactor` grows in this frame.
    static float LerpFactorDelta(int& rAngle, float speed);
    static float LinearLerpFactor(int& rAngle, float speed);
    /// From 0 to 1, slow at both ends.
    static float LerpFactor2(int& rAngle, float speed);

    /// The distance to the line through `p0` and `p1`, or to the segment between them.
    static float distancePointAndLine(const Vec3& point, const Vec3& p0, const Vec3& p1, bool isSegment);

private:
    static constexpr float DEG_TO_ANG = 182.04445f;
    static constexpr float ANG_TO_DEG = 0.0054931640625f;
    static constexpr float ANG_TO_RAD = 9.58738e-5f;
    static constexpr float RAD_TO_ANG = 10430.378f;
    static constexpr float DEG_TO_RAD = 0.017453292f;
    static constexpr float RAD_TO_DEG = 57.295776f;
};

}  // namespace brisel
