#pragma once

#include "core/system/bg.h"

namespace brisel {

/// The quad in front of everything that hides scene changes. A new fade goes on from where the running one is.
class CFadeScreen : public CBG {
public:
    /// `spd` is the duration in seconds.
    bool startFadeOut(float spd) { return startFade(1.0f, spd); }
    bool startFadeIn(float spd) { return startFade(0.0f, spd); }
    bool startFade(float alpha, float spd);

    bool isFade() const { return m_bIsFade; }
    /// These two tell where the running or last fade goes, not where it is.
    bool isFadeOut() const { return m_colFade.a == 1.0f; }
    bool isFadeIn() const { return m_colFade.a == 0.0f; }
    bool isActive() const { return node().isActive(); }

    void created() override;
    void started() override;

private:
    Routine fade(float spd);
    Routine joinMainSystem();

    bool m_bIsFade = false;
    Color m_colFade = engine::COLOR_CLEAR;
    RoutineHandle m_coFade;
};

}  // namespace brisel
