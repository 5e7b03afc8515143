/*
 * Carries a window from its layout data through updating, drawing and touch tests to its release.
 * `created` must come first, since it makes the renderer that drawing needs; `initialize` then
 * reads the layout, and `update` and `render` follow. Changes of size or anchor mostly just raise
 * flags, which the next `update` acts on before it updates the controls. Every control, system
 * ones included, lives in one root `CWinContents`.
 */
#include "ui/window_base.h"

#include "core/config/brisel_config.h"
#include "core/util/brisel_utility.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "ui/render/window_renderer.h"
#include "ui/win_factory.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

/// Each step of the manager's priorities brings a window this much nearer to the camera.
constexpr float DEPTH_PER_PRIORITY = 1.0f / 512.0f;
// The bar and the frame share this value; the close button takes the next one, -65535.
constexpr int SYSTEM_CTRL_PRIORITY = -65536;

Vec2 screenPixels() {
    return {static_cast<float>(engine::screen::width()), static_cast<float>(engine::screen::height())};
}

}  // namespace

// The root contents exist from construction on, so flags such as `hide` can be used before
// `created` runs.
CWindowBase::CWindowBase() : m_cContents(std::make_unique<CWinContents>(nullptr)) {}

// Defined here because the header only declares `CWindowRenderer`, and its `unique_ptr` needs the
// full type to delete it.
CWindowBase::~CWindowBase() = default;

void CWindowBase::created() {
    m_cWindowRenderer = std::make_unique<CWindowRenderer>(*this);
    if (const CWindowMgr* manager = CWindowMgr::Instance()) m_fontKind = manager->fontKind();
    m_screenSize = {{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    m_area = Vec4(Vec2(), screenPixels());
}

/// A closed window that the manager has dropped stays on the screen until its scene goes.
void CWindowBase::tick() {
    const CWindowMgr* manager = CWindowMgr::Instance();
    // A window that is open, or still in the manager's stack, is not drawn from here. Without a
    // manager the closed flag alone decides.
    if (!m_bClose || (manager && manager->isInStack(*this))) return;
    render();
    if (!isFade()) node().destroyNow();
}

void CWindowBase::destroyed() {
    m_cContents->release();
}

void CWindowBase::initialize(uint32_t uid, const t_WindowData& tData, CWindowBase* cParent) {
    m_uid = uid;
    setParent(cParent);
    CReadVariable reader(tData.m_aData);
    // Both calls share one reader, and the controls are read from where the properties ended, so
    // this order must stay.
    readProperties(tData.m_propertyNum, reader);
    readControls(tData.m_ctrlNum, reader);
    m_bRebuildFrame = true;
    m_bResetParts = true;
    onCreate();
    // `onCreate` may have destroyed the window, and then no fade may start.
    if (!isExpired()) startFade(e_FadeState::Open);
}

void CWindowBase::setParent(CWindowBase* cParent) {
    // The old parent's link is cleared only if it still names this window, since a later child may
    // have replaced it. A parent links to one child at a time.
    if (m_cParent && m_cParent->m_cChild == this) m_cParent->m_cChild.reset();
    m_cParent = cParent;
    if (cParent) cParent->m_cChild = this;
}

void CWindowBase::release() {
    // The parent hears of it first, while the child's controls are not yet released.
    if (m_cParent) m_cParent->onDestroyChild(*this);
    m_cContents->release();
}

void CWindowBase::update(int priority) {
    const Vec3 base = getBasePosition();
    // Window positions grow downward but the node's y grows upward, hence the subtraction. A
    // priority of 256 gives a depth of -256 / 512 = -0.5.
    node().setPosition({base.x + x(), base.y - y(), static_cast<float>(-priority) * DEPTH_PER_PRIORITY});
    // The frame comes first, so that the parts of new system controls are reset too and the title
    // bar is placed by its current height.
    if (m_bRebuildFrame) updateFrame();
    if (m_bResetParts) resetParts();
    placeTitleBar();
    onUpdate();
    // Position and priority are zero here because the node already carries the window's place and
    // depth.
    m_cContents->update(Vec3(), 0);
    // A hook or a control may have destroyed the window during the update, so nothing more runs on
    // it.
    if (isExpired()) return;
    onAfterUpdate();
    stepFade();
}

void CWindowBase::render() {
    if (hide()) return;
    m_cWindowRenderer->sort();
    onPreRender(*m_cWindowRenderer);
    // Only the alpha of the window's colour reaches the controls. Red, green and blue are full
    // white, or 48 when the window is disabled.
    const uint8_t brightness = disable() ? m_disableColor : WinColor::white.r;
    m_cContents->render(WinColor(brightness, brightness, brightness, color().a), nullptr);
    onRender(*m_cWindowRenderer);
}

void CWindowBase::resetParts() {
    m_cContents->resetParts();
    m_bResetParts = false;
}

// The system controls.

void CWindowBase::updateFrame() {
    // The old system controls go first, or a rebuild would leave duplicates. References that are
    // empty are harmless to `remove`.
    for (CWinCtrlBase* ctrl : {m_cCtrlBar.get(), m_cCtrlCloseButton.get(), m_cCtrlFrame.get()}) remove(ctrl, true);
    if (!hasStyle(e_WinStyle::NOTITLEBAR) && priorityStyle() != e_WinStyle::POPUP) {
        m_cCtrlBar = addSystemCtrl(e_WinCtrlKind::BAR, WinSystemCtrl::BAR, BAR_SLOT, SYSTEM_CTRL_PRIORITY);
        m_cCtrlBar->setWidth(width());
        m_cCtrlBar->setFontKind(m_fontKind);
        m_cCtrlBar->setCaption(m_caption);
        // Nested in the title bar's branch, so a window without a bar has no close button either.
        if (!hasStyle(e_WinStyle::NOCLOSE)) {
            m_cCtrlCloseButton = addSystemCtrl(e_WinCtrlKind::WINDOWCLOSEBUTTON, WinSystemCtrl::CLOSEBUTTON,
                                               CLOSE_BUTTON_SLOT, SYSTEM_CTRL_PRIORITY + 1);
        }
    }
    // Any bit of the mask suppresses the frame.
    if (!hasStyle(e_WinStyle::FRAME_MASK)) {
        m_cCtrlFrame = addSystemCtrl(e_WinCtrlKind::FRAME, WinSystemCtrl::FRAME, FRAME_SLOT, SYSTEM_CTRL_PRIORITY);
        m_cCtrlFrame->setSize(size());
    }
    m_bRebuildFrame = false;
}

CWinCtrlBase* CWindowBase::addSystemCtrl(e_WinCtrlKind kind, uint32_t id, Slot slot, int priority) {
    // Appending raises the sort flag, so the priority set below counts when the contents are
    // sorted later in the same update.
    CWinCtrlBase& ctrl = append(CWinFactory::create(*this, kind));
    ctrl.setId(id);
    ctrl.setPriority(priority);
    ctrl.setColor(m_aColor[slot]);
    // Part id 0 means that the layout named none, and the control keeps its own.
    if (m_aTexture[slot].partId != 0) ctrl.setPartId(m_aTexture[slot].partId);
    return &ctrl;
}

/// The bar stands above the window's top edge.
void CWindowBase::placeTitleBar() {
    if (!m_cCtrlBar) return;
    const float top = -m_cCtrlBar->height();
    m_cCtrlBar->setPosition(Vec2(0.0f, top));
    m_cCtrlBar->setCaptionOffset(captionOffset());
    m_cCtrlBar->setCaptionColor(m_captionColor);
    // Flush with the right edge: a window 300 wide and a button 24 wide give x 276.
    if (m_cCtrlCloseButton) m_cCtrlCloseButton->setPosition(Vec2(width() - m_cCtrlCloseButton->width(), top));
}

void CWindowBase::setCaption(std::string_view caption) {
    // Kept here as well as in the bar, because `updateFrame` makes a new bar and fills it from
    // this copy.
    m_caption = caption;
    if (m_cCtrlBar) m_cCtrlBar->setCaption(m_caption);
}

void CWindowBase::setCaptionColor(WinColor color) {
    m_captionColor = color;
    if (m_cCtrlBar) m_cCtrlBar->setCaptionColor(color);
}

// Touches and hooks.

bool CWindowBase::disable() const {
    const CWindowMgr* manager = CWindowMgr::Instance();
    return m_cContents->disable() || (manager && manager->isDisable(*this));
}

bool CWindowBase::isNeedToCheckHit() const {
    return !nohit() && !disable() && !hide() && !isFade() && !m_bClose;
}

std::optional<CCollision> CWindowBase::checkHit(Vec2 screenPos, CStick* stick) {
    if (!isNeedToCheckHit()) return std::nullopt;
    return m_cContents->checkHit(getTouchPos(screenPos), nullptr, stick);
}

bool CWindowBase::procHitCommon(CWindowMgr& cWindowMgr, CWinCtrlBase* cCtrl) {
    const CStick* stick = cWindowMgr.stick();
    if (!stick) return false;
    // A child that is not a popup blocks its parent just as the DISABLE style does. A press is
    // still reported to the manager, but the control is not reached.
    if (hasStyle(e_WinStyle::DISABLE) || (m_cChild && m_cChild->priorityStyle() != e_WinStyle::POPUP)) {
        if (stick->state() == CInput::e_State::Press) cWindowMgr.setDragInfo(false, this, cCtrl, stick->screenPos());
        return false;
    }
    // A touch that met no control passes.
    return !cCtrl || !cCtrl->disable();
}

void CWindowBase::iMessageBox(e_MessageBoxKind eKind, int msgBoxWinID) {
    switch (eKind) {
    case e_MessageBoxKind::Ok: onOK(msgBoxWinID); break;
    case e_MessageBoxKind::Yes: onYes(msgBoxWinID); break;
    case e_MessageBoxKind::No: onNo(msgBoxWinID); break;
    case e_MessageBoxKind::Cancel: onCancel(msgBoxWinID); break;
    }
}

void CWindowBase::onRecreatedRenderTexture(uint32_t mRenderTextureId) {
    m_cContents->onRecreatedRenderTexture(mRenderTextureId);
}

std::string CWindowBase::getCaption(uint32_t mCaptionId) const {
    const CWindowMgr* manager = CWindowMgr::Instance();
    return manager ? manager->getCaption(mCaptionId) : "null";
}

void CWindowBase::play(uint32_t mSE) {
    if (CWindowMgr* manager = CWindowMgr::Instance()) manager->play(mSE);
}

void CWindowBase::setPriorityStyle(e_WinStyle style) {
    // Bits outside the mask reject the whole call and leave the style as it was. Otherwise the old
    // priority bits are replaced and the others kept.
    if ((style & ~e_WinStyle::PRIORITY_MASK) != e_WinStyle::NONE) {
        log::error("illegal priority style:{}", static_cast<uint32_t>(style));
        return;
    }
    m_eStyle = (m_eStyle & ~e_WinStyle::PRIORITY_MASK) | style;
}

// Controls and meshes.

CWinCtrlBase* CWindowBase::find(uint32_t id, uint32_t contentsId) const {
    CWinCtrlBase* ctrl = m_cContents->find(id, contentsId);
    if (!ctrl) log::warning("can't find ctrl:{}", MulId(id));
    return ctrl;
}

void CWindowBase::setCtrlCaption(uint32_t id, std::string_view caption) const {
    if (CWinCtrlBase* ctrl = find(id)) ctrl->setCaption(caption);
}

void CWindowBase::setCtrlHide(uint32_t id, bool hide) const {
    if (CWinCtrlBase* ctrl = find(id)) ctrl->setHide(hide);
}

void CWindowBase::setCtrlDisable(uint32_t id, bool disable) const {
    if (CWinCtrlBase* ctrl = find(id)) ctrl->setDisable(disable);
}

CWindowMesh* CWindowBase::getWindowMesh(uint32_t texId) {
    return m_cWindowRenderer->getWindowMesh(texId, getMeshZOffset(texId));
}

CWindowMesh* CWindowBase::getRenderMesh(uint32_t id, int size) {
    return m_cWindowRenderer->getRenderMesh(id, size, engine::PixelFormat::Rgba8, getMeshZOffset(id));
}

CWinTextMesh* CWindowBase::getTextMesh(uint32_t fontKind) {
    return m_cWindowRenderer->getTextMesh(fontKind);
}

float CWindowBase::getMeshZOffset(uint32_t texId) const {
    const auto found = m_dicTextureZOffset.find(texId);
    return found == m_dicTextureZOffset.end() ? 0.0f : found->second;
}

uint32_t CWindowBase::texId() const {
    const uint32_t own = m_aTexture[WINDOW_SLOT].texId;
    // Texture id 0 stands for none, so the shared default is used.
    return own != 0 ? own : BriselConfigBase::DefaultTextureId().m_value;
}

// Layout.

void CWindowBase::setSize(Vec2 size) {
    setWidth(size.x);
    setHeight(size.y);
}

void CWindowBase::setExtent(Vec3& axis, float current, float value) {
    // Rounded down before comparing: 100.7 on a width of 100 changes nothing, and an extent given
    // as a ratio then stays one. A real change replaces the ratio with fixed pixels and requests a
    // new frame and new parts.
    const float whole = std::floor(value);
    if (whole == current) return;
    axis = {whole, 0.0f, 0.0f};
    m_bRebuildFrame = true;
    m_bResetParts = true;
}

void CWindowBase::setAnchor(e_Anchor anchor) {
    if (m_eAnchor == anchor) return;
    m_eAnchor = anchor;
    // The position needs no flag, since `update` works it out from the anchor each time.
    m_bResetParts = true;
}

Vec3 CWindowBase::getBasePosition() const {
    // The anchor shares out the space left over. On a full 1920 x 1080 area, a 400 x 200 window
    // with factors of 0.5 has its corner at (760, 440), which becomes (-200, 100) from the centre
    // with y upward.
    const Vec2 corner = screenOrg() + anchorFactor(m_eAnchor) * (screenSize() - size());
    const Vec2 centre = screenPixels() * 0.5f;
    return {BriselUtility::pixelPerfect(corner.x - centre.x, centre.y - corner.y), 0.0f};
}

Vec2 CWindowBase::getTouchPos(Vec2 screenPos) const {
    const Vec3 corner = node().position();
    // With the corner at (-200, 100), a touch at (-150, 60) gives (50, 40), counted right and down
    // from the corner.
    return {screenPos.x - corner.x, corner.y - screenPos.y};
}

Vec2 CWindowBase::getPositionFromWorld(const engine::Camera& camera, const Vec3& worldPos) const {
    // Taking off half the screen moves the origin to the centre, which `getTouchPos` expects.
    return getTouchPos(Vec2(camera.worldToScreen(worldPos)) - screenPixels() * 0.5f);
}

}  // namespace brisel
