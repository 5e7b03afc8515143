#pragma once

#include "layouts/win_main_base.h"

namespace brisel {

class CWinMapRender;

/// What lies over the field: the stick and touch ripples, the minimap, and the menu and lock-on buttons.
class CWinMain : public CWinMainBase {
public:
    CWinMain();
    ~CWinMain() override;

    /// Shows the ring around `posBegin`, pointing at `posEnd`. Both are in pixels from the screen's centre.
    void setStick(const Vec3& posBegin, const Vec3& posEnd, WinColor color, float r, float widthStick);
    /// Starts a ripple.
    void setTouch(const Vec3& pos, WinColor color);
    bool stickHide() const { return m_bStickHide; }
    void setStickHide(bool hide) { m_bStickHide = hide; }

    CWinCtrlBase* btnMenu() const { return m_btnMenu; }
    CWinCtrlBase* btnLock() const { return m_btnLock; }
    /// Null until the minimap has been shown.
    const CWinMapRender* maprender() const { return m_maprender.get(); }
    /// Shows the minimap or its button, as the settings say.
    void refresh();

    void onCreate() override;
    void onUpdate() override;
    using CWinMainBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;
    using CWinMainBase::onRender;
    bool onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* winMesh, CWinTextMesh* textMesh,
                  WinColor rtcolor, const ClipRect* cr) override;

private:
    struct t_TouchEffect {
        float time = 0.0f;  ///< seconds left
        Vec2 position;
        WinColor color;
    };

    static constexpr float tmTouch = 0.3f;
    static constexpr float rTouch = 300.0f;
    static constexpr float wTouch = 80.0f;

    void updateMiniMap();
    void openMenu();
    void showMiniMap(bool show);
    void renderStick(CWindowMesh& winMesh, const Vec4& uv);
    void renderTouch(const t_TouchEffect& eff, CWindowMesh& winMesh, const Vec4& uv);
    /// Hands the quads gathered in `m_corners` to the mesh.
    void flushCorners(CWindowMesh& winMesh, const Vec4& uv, Color32 color);

    bool m_bStickHide = true;
    Vec2 m_posBegin;
    Vec2 m_posEnd;
    WinColor m_colStick;
    float m_rStick = 0.0f;
    float m_wStick = 0.0f;
    std::array<t_TouchEffect, 2> m_aTouchEffects;
    std::vector<Vec2> m_corners;
    Ref<CWinCtrlBase> m_btnMenu;
    Ref<CWinCtrlBase> m_btnLock;
    std::unique_ptr<CWinMapRender> m_maprender;
};

}  // namespace brisel
