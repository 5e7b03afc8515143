#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/config/layers.h"
#include "ui/ctrl_base.h"
#include "ui/message_box_receiver.h"

namespace engine {
class Camera;
}

namespace brisel {

class CWinCtrlCanvas;
class CWinCtrlRenderIcon;
class CWindowRenderer;
struct t_WindowData;

/// The base of every window. `CWindowMgr::create` builds one from its layout; a screen derives from the layout's
/// generated class and overrides the `on...` hooks. Whoever overrides `created`, `tick` or `destroyed` calls this
/// class's too.
class CWindowBase : public Component, public IMessageBox {
public:
    enum class e_FadeState { None, Open, Close };

    CWindowBase();
    ~CWindowBase() override;

    void created() override;
    void tick() override;
    void destroyed() override;

    // Driven by the manager.

    /// Builds the controls, runs `onCreate` and starts to fade in. Throws `RecordError` when the layout ends early.
    void initialize(uint32_t uid, const t_WindowData& tData, CWindowBase* cParent);
    void update(int priority);
    void render();
    virtual void release();
    bool isNeedToCheckHit() const;
    std::optional<CCollision> checkHit(Vec2 screenPos, CStick* stick);
    /// Whether a touch may reach the control.
    bool procHitCommon(CWindowMgr& cWindowMgr, CWinCtrlBase* cCtrl);

    // Hooks.

    virtual void onCreate() {}
    /// Before the controls update; also while the window fades out.
    virtual void onUpdate() {}
    virtual void onAfterUpdate() {}
    /// False keeps the window open.
    virtual bool onClose(int /*iCloseInfo*/) { return true; }
    virtual void onPreRender(CWindowRenderer&) {}
    virtual void onRender(CWindowRenderer&) {}
    /// Draws a canvas. A canvas without a texture or a font has no such mesh.
    virtual bool onRender(CWinCtrlCanvas&, const Vec3& /*pos*/, CWindowMesh*, CWinTextMesh*, WinColor /*rtcolor*/,
                          const ClipRect*) {
        return true;
    }
    virtual void onClick(CWinCtrlBase&) {}
    /// A link or picture of rich text was tapped.
    virtual void onClick(CWinCtrlBase&, CRichTextOne&) {}
    virtual void onHold(CWinCtrlBase&) {}
    virtual void onClickEnter(CWinCtrlBase&) {}
    virtual void onBeginDrag(CWinCtrlBase&, Vec2 /*pos*/) {}
    virtual void onDrag(CWinCtrlBase&, Vec2 /*pos*/, Vec2 /*velocity*/) {}
    /// False when the window draws the dragged control itself.
    virtual bool onDragRender(CWinCtrlBase&, Node& /*managerNode*/) { return true; }
    /// Goes to the window of the control under the finger.
    virtual void onDrop(CWinCtrlBase& /*cCtrl*/, CWindowBase& /*cDragWindow*/, CWinCtrlBase& /*cDragCtrl*/) {}
    virtual void onDropGround(CWinCtrlBase&) {}
    virtual void onDestroyChild(CWindowBase&) {}
    /// Passes the answer on to one of the next four.
    void iMessageBox(e_MessageBoxKind eKind, int msgBoxWinID) override;
    virtual void onOK(int /*msgBoxWinID*/) {}
    virtual void onYes(int /*msgBoxWinID*/) {}
    virtual void onNo(int /*msgBoxWinID*/) {}
    /// False keeps a box open that is being closed without a button.
    virtual bool onCancel(int /*msgBoxWinID*/) { return true; }
    /// Puts the icon's subject before its camera; false puts the render off.
    virtual bool onBeginRenderIcon(CWinCtrlRenderIcon&) { return true; }
    /// True asks for another render in the next frame.
    virtual bool onEndRenderIcon(CWinCtrlRenderIcon&) { return true; }
    virtual void onRecreatedRenderTexture(uint32_t mRenderTextureId);
    virtual void onResizeScreen() { resetParts(); }
    virtual void onUpdateCaption(CWinCtrlBase&) {}
    virtual std::string getCaption(uint32_t mCaptionId) const;
    virtual void play(uint32_t mSE);

    // Closing and fading.

    void close(int iCloseInfo = 0);
    bool isClose() const { return m_bClose; }
    bool isFade() const { return m_eFadeState != e_FadeState::None; }
    /// Every texture has loaded.
    bool isLoaded() const;
    virtual void startFade(e_FadeState state);
    /// One step; false when the fade is over.
    virtual bool doFade(e_FadeState state);
    float fadespeed() const { return m_fadeSpeed; }
    void setFadespeed(float seconds) { m_fadeSpeed = seconds; }
    /// How far the fade has got, from 0 to 1.
    float fadeInterpolate() const;

    // Controls and meshes.

    /// Warns when there is no such control.
    CWinCtrlBase* find(uint32_t id, uint32_t contentsId = 0) const;
    template <class Ctrl>
    Ctrl* find(uint32_t id, uint32_t contentsId = 0) const {
        return dynamic_cast<Ctrl*>(find(id, contentsId));
    }
    /// Shorthands that only warn when there is no such control.
    void setCtrlCaption(uint32_t id, std::string_view caption) const;
    void setCtrlHide(uint32_t id, bool hide) const;
    void setCtrlDisable(uint32_t id, bool disable) const;
    CWinContents* getContents() const { return m_cContents.get(); }
    CWinCtrlBase& append(std::unique_ptr<CWinCtrlBase> ctrl) { return m_cContents->append(std::move(ctrl)); }
    std::unique_ptr<CWinCtrlBase> remove(CWinCtrlBase* ctrl, bool release) { return m_cContents->remove(ctrl, release); }
    void resetParts();

    CWindowRenderer& windowrenderer() const { return *m_cWindowRenderer; }
    CWindowMesh* getWindowMesh(uint32_t texId);
    CWindowMesh* getRenderMesh(uint32_t id, int size);
    CWinTextMesh* getTextMesh(uint32_t fontKind);
    float getMeshZOffset(uint32_t texId) const;
    /// The texture of the controls that name none.
    uint32_t texId() const;

    // Identity and flags.

    uint32_t id() const { return m_id; }
    /// What the manager keeps the window under; its id, unless one layout is open several times.
    uint32_t uid() const { return m_uid; }
    /// Another number at every call.
    uint32_t uniqueId() { return m_uniqueId++; }
    CWindowBase* parent() const { return m_cParent; }
    CWindowBase* child() const { return m_cChild; }
    e_LayerId layer() const { return static_cast<e_LayerId>(node().layer()); }
    void setLayer(e_LayerId layer) { node().setLayerRecursively(layer); }
    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    e_WinStyle style() const { return m_eStyle; }
    bool hasStyle(e_WinStyle bits) const { return (m_eStyle & bits) != e_WinStyle::NONE; }
    e_WinStyle priorityStyle() const { return m_eStyle & e_WinStyle::PRIORITY_MASK; }
    void setPriorityStyle(e_WinStyle style);
    bool isDragable() const { return hasStyle(e_WinStyle::DRAG); }
    bool hide() const { return m_cContents->hide(); }
    void setHide(bool hide) { m_cContents->setHide(hide); }
    bool isNeedToRender() const { return !hide(); }
    /// Also while a window of a priority class covers this one.
    bool disable() const;
    void setDisable(bool disable) { m_cContents->setDisable(disable); }
    void setDisableRecursive(bool disable) { m_cContents->setDisableRecursive(disable); }
    bool nohit() const { return m_cContents->nohit(); }
    void setNohit(bool nohit) { m_cContents->setNohit(nohit); }

    // Layout. The node stands at the window's top left corner, in pixels from the screen's centre with y upward.

    /// From the anchored place; y downward.
    Vec2 position() const { return m_position.evaluate(screenSize()); }
    void setPosition(Vec2 position) { m_position.set(position); }
    float x() const { return position().x; }
    float y() const { return position().y; }
    void setX(float x) { m_position.x = {x, 0.0f, 0.0f}; }
    void setY(float y) { m_position.y = {y, 0.0f, 0.0f}; }
    Vec2 size() const { return m_size.evaluate(screenSize()); }
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setSize(Vec2 size);
    void setWidth(float width) { setExtent(m_size.x, this->width(), width); }
    void setHeight(float height) { setExtent(m_size.y, this->height(), height); }
    Vec2 scale() const { return Vec2(node().localScale()); }
    void setScale(Vec2 scale) { node().setLocalScale({scale, 1.0f}); }
    e_Anchor anchor() const { return m_eAnchor; }
    void setAnchor(e_Anchor anchor);
    /// The part of the screen that the window is laid out in, from the screen's top left corner.
    Vec2 screenOrg() const { return Vec2(m_area.x, m_area.y) + m_screenOrg.evaluate({m_area.z, m_area.w}); }
    Vec2 screenSize() const { return m_screenSize.evaluate({m_area.z, m_area.w}); }
    float screenWidth() const { return screenSize().x; }
    float screenHeight() const { return screenSize().y; }
    Vec3 getBasePosition() const;
    Vec2 getRatioValue(const RatioPair& pair) const { return pair.evaluate(size()); }
    /// A touch's screen position in the window's layout space.
    Vec2 getTouchPos(Vec2 screenPos) const;
    Vec2 getPositionFromWorld(const engine::Camera& camera, const Vec3& worldPos) const;

    // Title and colour.

    uint32_t fontKind() const { return m_fontKind; }
    virtual const std::string& caption() const { return m_caption; }
    virtual void setCaption(std::string_view caption);
    WinColor captionColor() const { return m_captionColor; }
    virtual void setCaptionColor(WinColor color);
    Vec2 captionOffset() const { return getRatioValue(m_captionOffset); }
    void setCaptionOffset(Vec2 offset) { m_captionOffset.set(offset); }
    /// Its alpha is that of the whole window.
    WinColor color() const { return m_aColor[WINDOW_SLOT]; }
    virtual void setColor(WinColor color) { m_aColor[WINDOW_SLOT] = color; }

protected:
    void setParent(CWindowBase* cParent);

    RatioPair m_position;
    RatioPair m_size;
    RatioPair m_screenOrg;
    RatioPair m_screenSize;
    Vec4 m_area;  ///< the screen or its safe area: x, y, width, height
    bool m_isSafeArea = false;
    bool m_bFadeLoaded = false;  ///< the opening fade need not wait for textures any longer

private:
    enum Slot { WINDOW_SLOT, FRAME_SLOT, BAR_SLOT, CLOSE_BUTTON_SLOT, SLOT_COUNT };

    struct t_Texture {
        uint32_t texId = 0;
        uint32_t partId = 0;
        RatioPair offset;
    };

    /// One end of a fade.
    struct t_FadePose {
        WinColor color;
        Vec2 position;
        Vec2 scale;
    };

    static constexpr uint8_t m_disableColor = 48;

    void readProperties(uint32_t propertyNum, CReadVariable& reader);
    bool readProperty(e_WinProperty property, CReadVariable& reader);
    bool readSlotProperty(e_WinProperty property, CReadVariable& reader);
    void readScreenArea(bool isSafeArea, CReadVariable& reader);
    void readCloseScale(CReadVariable& reader);
    void readControls(uint32_t ctrlNum, CReadVariable& reader);
    void setExtent(Vec3& axis, float current, float value);
    void updateFrame();
    CWinCtrlBase* addSystemCtrl(e_WinCtrlKind kind, uint32_t id, Slot slot, int priority);
    void placeTitleBar();
    void stepFade();

    uint32_t m_id = 0;
    uint32_t m_uid = 0;
    uint32_t m_uniqueId = 1;
    int m_priority = 0;
    e_WinStyle m_eStyle = e_WinStyle::NONE;
    e_Anchor m_eAnchor = e_Anchor::Default;
    Ref<CWindowBase> m_cChild;
    Ref<CWindowBase> m_cParent;
    std::unique_ptr<CWindowRenderer> m_cWindowRenderer;
    std::unique_ptr<CWinContents> m_cContents;
    bool m_bRebuildFrame = true;
    bool m_bResetParts = true;

    uint32_t m_fontKind = 0;
    std::string m_caption;
    RatioPair m_captionOffset;
    WinColor m_captionColor = WinColor::white;
    std::array<WinColor, SLOT_COUNT> m_aColor{WinColor::white, WinColor::white, WinColor::white, WinColor::white};
    std::array<t_Texture, SLOT_COUNT> m_aTexture;
    std::unordered_map<uint32_t, float> m_dicTextureZOffset;
    Ref<CWinCtrlBase> m_cCtrlBar;
    Ref<CWinCtrlBase> m_cCtrlCloseButton;
    Ref<CWinCtrlBase> m_cCtrlFrame;

    bool m_bClose = false;
    e_FadeState m_eFadeState = e_FadeState::None;
    int m_angFade = 0;
    float m_fadeSpeed = 0.3f;
    t_FadePose m_fadeStart;
    t_FadePose m_fadeEnd;
    bool m_bCloseAnimation = false;
    RatioPair m_posClose;
    Vec2 m_scaleClose{1.0f, 1.0f};
    Vec2 m_offsetClose;
};

}  // namespace brisel
