#pragma once

#include <array>

#include "layouts/win_ending_base.h"

namespace brisel {

/// Rolls the credits, fades the closing picture in, and then makes the warp that the ending held up.
class CWinEnding : public CWinEndingBase {
public:
    static constexpr float lenBGM = 60.0f;  ///< seconds of the roll
    static constexpr float fadeY = 80.0f;   ///< the height of the bands in which lines fade in and out
    static constexpr float tmFade = 1.0f;   ///< seconds of the picture's fade

    void onCreate() override;
    void onUpdate() override;

private:
    static constexpr size_t LINES = 16;

    void updateClosing();
    void placeLine(CWinCtrlBase& line, float y) const;

    std::array<Ref<CWinCtrlBase>, LINES> m_aCtrl;
    Ref<CWinCtrlBase> m_texFine;
    float m_top = 0.0f;   ///< how far the lines stand below their places in the layout
    float m_last = 0.0f;  ///< where `m_top` stops
    std::array<float, LINES> m_aDy{};
    float m_spd = 0.0f;
    float m_tmFade = 0.0f;
    float m_tmWait = 3.0f;
};

}  // namespace brisel
