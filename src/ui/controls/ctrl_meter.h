#pragma once

#include "ui/ctrl_base.h"

namespace brisel {

/// Up to eight bars, one per slot, each filled to a share of its slot's width.
class CWinCtrlMeter : public CWinCtrlBase {
public:
    explicit CWinCtrlMeter(CWindowBase& cWindow);
    CWinCtrlMeter(const CWinCtrlMeter& src, CWinContents* parent);

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;

    /// Eases the bar to `value`, 0 to 1, over `speed` seconds; a speed of 0 jumps.
    void setMeter(int index, float value, float speed);
    /// The value last set.
    float meter(int index) const;

protected:
    void onResetParts(int slot) override;

private:
    struct t_MeterInfo {
        float old = 0.0f;
        float val = 0.0f;
        float render = 0.0f;  ///< the width that the part was built at
        int angAnim = 0;
        float speed = 0.0f;
    };

    /// Rebuilds the bar's part when its width has changed; false when there is nothing to draw.
    bool refreshMeter(int index, float fraction);

    std::array<t_MeterInfo, nTexture> m_aMeterInfo;
};

}  // namespace brisel
