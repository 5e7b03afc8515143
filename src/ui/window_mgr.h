#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "core/system/manager.h"
#include "ui/key_focusable.h"
#include "ui/layout/window_data.h"
#include "ui/window_base.h"
#include "ui/window_services.h"

namespace engine {
class ScreenKeyboard;
}

namespace brisel {

/// Opens windows from their layouts, keeps them in a stack, and hands them touches, drags and typed text.
class CWindowMgr : public Component, public IManager, public Singleton<CWindowMgr> {
public:
    using CCollision = brisel::CCollision;
    enum class e_DragState { Free, NotDrag, StandByDrag, Dragging };

    /// The camera of the user interface; null without a manager.
    static engine::Camera* Camera();

    void created() override;
    void started() override;
    void destroyed() override;

    std::vector<uint32_t> getAssetBundleIds() const override;
    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    /// Closes every window and forgets it; what is still fading goes with the scene.
    void release() override;

    /// Registers the layouts of a window resource file; a later one replaces an earlier one of its id.
    bool load(std::span<const uint8_t> buffer);
    /// The same for a built-in resource.
    bool load(std::string_view assetname);

    /// The work of one frame, which the main system calls.
    void update();

    // Windows.

    /// Opens a layout as a window of that class. A window that is open already is answered as it is; a layout that is
    /// not loaded or is cut short gives null.
    template <class Window>
    Window* create(uint32_t id, CWindowBase* cParent = nullptr) {
        return create<Window>(id, id, cParent);
    }
    /// Under another uid, so that one layout can be open several times.
    template <class Window>
    Window* create(uint32_t uid, uint32_t winid, CWindowBase* cParent) {
        const t_WindowData* tData = findResource(winid);
        return tData ? create<Window>(uid, *tData, cParent) : nullptr;
    }
    template <class Window>
    Window* create(const t_WindowData& tData, CWindowBase* cParent) {
        return create<Window>(tData.m_mId, tData, cParent);
    }
    template <class Window>
    Window* create(uint32_t uid, const t_WindowData& tData, CWindowBase* cParent) {
        const bool isOfClass = dynamic_cast<Window*>(findAny(uid)) != nullptr;
        return static_cast<Window*>(open(engine::componentTypeOf<Window>(), isOfClass, uid, tData, cParent));
    }

    /// Null for a window that is closing.
    CWindowBase* find(uint32_t id) const;
    template <class Window>
    Window* find(uint32_t id) const {
        return dynamic_cast<Window*>(find(id));
    }
    /// Closes and destroys a window at once.
    bool removeWindow(uint32_t id);
    /// The same for every window on the layers of an `e_Layer` mask.
    void closeWindow(uint32_t eLayer);
    /// Lets the window sink below those that must stay above it. It never raises one.
    void bringToTop(CWindowBase& cWindow);
    /// A window of a priority class covers it.
    bool isDisable(const CWindowBase& cWindow) const;
    /// A window joins the stack only through `create`; handing one over changes nothing.
    bool addWindow(CWindowBase*) { return true; }
    /// The open and the closing windows, top first.
    std::vector<CWindowBase*> windows() const;
    bool isInStack(const CWindowBase& cWindow) const;
    CWindowBase* topWindow() const;
    /// The top window when it has a priority class.
    CWindowBase* topMostWindow() const;

    // Services for the windows.

    /// Empty for 0, and "null" for a message that does not exist.
    std::string getCaption(uint32_t mCaptionId) const;
    void play(uint32_t mSE);
    const IWinCaptionData* captiondata() const { return m_iCaptionData; }
    void setCaptiondata(const IWinCaptionData* data) { m_iCaptionData = data; }
    IWinSoundEffect* soundeffect() const { return m_iSoundEffect.get(); }
    void setSoundeffect(std::shared_ptr<IWinSoundEffect> player) { m_iSoundEffect = std::move(player); }
    uint32_t clickSE() const { return m_mClickSE; }
    void setClickSE(uint32_t se) { m_mClickSE = se; }
    uint32_t scrollSE() const { return m_mScrollSE; }
    void setScrollSE(uint32_t se) { m_mScrollSE = se; }
    uint32_t fontKind() const { return m_fontKind; }
    void setFontKind(uint32_t fontKind) { m_fontKind = fontKind; }
    float screenWidth() const { return m_szScreen.x; }
    float screenHeight() const { return m_szScreen.y; }

    // Touches and drags.

    static constexpr float holdTime() { return m_fHoldTime; }
    CInput* input() const { return m_cInput; }
    /// The touch that the windows are following.
    CStick* stick() const { return m_cInput ? m_cStick : nullptr; }
    /// What that touch has hit; null when it is over no window.
    const CCollision* collision() const { return m_cCollision ? &*m_cCollision : nullptr; }
    CWindowBase* dragWindow() const { return m_cDragWindow; }
    CWinCtrlBase* dragCtrl() const { return m_cDragCtrl; }
    bool isDragging() const { return m_eDragState == e_DragState::Dragging; }
    /// In pixels per second, y downward.
    Vec2 dragVelocity() const { return m_vDragVelocity / deltaTime(); }
    /// The pressed control once the finger has begun to move it.
    CWinCtrlBase* getDragCtrl();
    bool isDragCtrl(const CWinCtrlBase* cCtrl) const;
    void setDragInfo(bool bDrag, CWindowBase* cWindow, CWinCtrlBase* cCtrl, Vec2 touch);
    void clearDragInfo();

    // The keyboard.

    /// Drops the focus first when its holder is no longer editable.
    IWinKeyFocusable* focusObject();
    void setFocusObject(IWinKeyFocusable* focus);
    int insertionPoint() const { return m_insert; }
    void setInsertionPoint(int point) { m_insert = point; }
    int selectionPoint() const { return m_selection; }
    void setSelectionPoint(int point) { m_selection = point; }
    /// Types into the focused control, in place of its selection.
    void insertString(std::u16string_view str);
    void updateSelection(bool isShift);
    void copySelection() const;
    /// Where the caret stands after an on-screen keyboard has turned one text into another.
    static int findInsertionPoint(std::u16string_view before, std::u16string_view after);

private:
    static constexpr float m_fHoldTime = 0.5f;

    const t_WindowData* findResource(uint32_t id) const;
    CWindowBase* findAny(uint32_t uid) const;
    CWindowBase* open(const engine::ComponentType& type, bool isOfClass, uint32_t uid, const t_WindowData& tData,
                      CWindowBase* cParent);
    void remove(CWindowBase& cWindow);
    void discard(CWindowBase& cWindow);
    static void closeEach(const std::vector<CWindowBase*>& aWindow);
    /// Bottom first, on a copy of the stack, skipping windows that a hook destroys meanwhile.
    template <class Visit>
    void forEachWindow(Visit visit);
    void updateWindows();

    std::optional<CCollision> procCollision();
    void endTouch();
    std::optional<CCollision> followTouch();
    std::optional<CCollision> findTouch();
    std::optional<CCollision> hitWindows(CStick& cStick) const;
    /// True when the touch is used up.
    bool closePopup();
    void procHit(CCollision& cCollision);
    void prepareDrag(const CCollision& cCollision);
    void procMouse(std::optional<CCollision> hit);
    void beginDrag(const std::optional<CCollision>& hit);
    void procDrop(const std::optional<CCollision>& hit);
    void renderDragObject();
    void renderDragCtrl(CWinCtrlBase& cCtrl);
    CWindowMesh* dragMeshLike(int slot, CWindowMesh& source);
    CWinTextMesh* dragTextMeshLike(CWinTextMesh& source);

    void pollKeyboard();
    void processKeyboard();
    void finishKeyboard(engine::ScreenKeyboard& keyboard);
    void openKeyboard();

    std::unordered_map<uint32_t, t_WindowData> m_dicWindowResource;
    std::unordered_map<uint32_t, Ref<CWindowBase>> m_dicWindow;
    std::vector<Ref<CWindowBase>> m_aWindow;   ///< top first
    std::vector<Ref<CWindowBase>> m_aVisited;  ///< the copy that `forEachWindow` walks
    Ref<engine::Camera> m_camera;
    Vec2 m_szScreen;
    uint32_t m_fontKind = 0;
    uint32_t m_mClickSE = 0;
    uint32_t m_mScrollSE = 0;
    std::shared_ptr<IWinSoundEffect> m_iSoundEffect;
    const IWinCaptionData* m_iCaptionData = nullptr;

    Ref<CInput> m_cInput;
    CStick* m_cStick = nullptr;
    /// The finger of the tracked touch: a stick freed by a lift can be taken by another finger in the next frame.
    int m_iStickFinger = CStick::Unuse;
    std::optional<CCollision> m_cCollision;
    Ref<CWindowBase> m_winLastHit;
    Vec2 m_vOldTouchPos;

    e_DragState m_eDragState = e_DragState::Free;
    Ref<CWindowBase> m_cDragWindow;
    Ref<CWinCtrlBase> m_cDragCtrl;
    Vec2 m_cDragOffset;
    Vec2 m_vDragVelocity;
    Ref<Node> m_goDrag;
    std::array<Ref<CWindowMesh>, CWinCtrlBase::nTexture> m_aDragMesh;
    Ref<CWinTextMesh> m_cDragTextMesh;

    Ref<IWinKeyFocusable> m_keyFocusObj;
    engine::ScreenKeyboard* m_iKeyboard = nullptr;  ///< while it is open
    std::u16string m_controlText;
    int m_insert = 0;
    int m_selection = -1;
    t_KeyboardInfo m_kbInfo;
};

/// The open window of a class, by the id of its layout; null when there is none or it is closing.
template <class Window>
Window* findWindow() {
    CWindowMgr* manager = CWindowMgr::Instance();
    return manager ? manager->find<Window>(Window::windowId) : nullptr;
}

}  // namespace brisel
