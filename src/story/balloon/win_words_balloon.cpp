/*
 * Plays a text as a run of speech bubbles, driven by one state that onUpdate moves on. setCaption
 * splits the text into pages and enters Begin; two updates later showNextPage puts up the next
 * page, grow opens it, and a tap closes it, leading back to Begin or, after the last page, to
 * Hide. Drawing is separate: onRender rebuilds the outline after the caption has changed and then
 * places text and mesh. A text has to wait until createMesh has left None, since before that
 * setState does nothing and the change to Hide empties the pages.
 */
#include "story/balloon/win_words_balloon.h"

#include <algorithm>

#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "engine/render/camera.h"
#include "resources/textures/texture_resource_mgr.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr MulId BALLOON_TEXTURE{100, 0, 1};
constexpr FiveCC PART_INSIDE{"WBALI"};
constexpr FiveCC PART_FRAME{"WBALO"};
constexpr MulId SOUND_PAGE{52, 0, 120};
constexpr float OPENING_SECONDS = 0.3f;

/// Takes a tap that was meant for no window, so that the hero, who may update later in the frame, does not read it as
/// a tap of its own and start again the talk that it has just ended.
bool takeFreeTap() {
    const CWindowMgr* windows = CWindowMgr::Instance();
    if (!windows || !windows->input() || windows->collision()) return false;
    for (CStick& stick : windows->input()->sticks()) {
        // The first released stick that no window has used is claimed; the others stay free.
        if (stick.state() != CInput::e_State::Release || stick.isUseWindow()) continue;
        stick.setUseWindow(true);
        return true;
    }
    return false;
}

// Splits the screen into thirds: at a width of 960, x = 319 is Left, 320 is Center and 640 is
// Right.
e_BalloonSide sideAt(float x, float screenWidth) {
    if (x < screenWidth / 3.0f) return e_BalloonSide::Left;
    return x < 2.0f * screenWidth / 3.0f ? e_BalloonSide::Center : e_BalloonSide::Right;
}

}  // namespace

void CWinWordsBalloon::onCreate() {
    m_cRichText = find(RICHTEXT_Caption);
    m_txr = CTextureResourceMgr::Instance()->reference(BALLOON_TEXTURE);
    m_camera = engine::Camera::main();
}

void CWinWordsBalloon::setCaption(const std::optional<std::string>& cap, Node* bind, const Vec3& offset, float wait) {
    const COwnData* own = COwnData::Instance();
    m_transBind = bind;
    // Without a node this stays zero and the offset alone is the point in the world; a position
    // left over from the last speaker would shift it.
    m_posBind = Vec3();
    m_oftBind = offset;
    m_wait = wait;
    m_aWordsBalloon = splitBalloonPages(cap.value_or("null!!"), own ? own->name() : "");
    m_idxWB = 0;
    setState(e_State::Begin);
}

void CWinWordsBalloon::setCaption(std::string_view caption) {
    if (caption == m_page) return;
    m_page = caption;
    if (m_cRichText) m_cRichText->setCaption(caption);
}

void CWinWordsBalloon::onUpdate() {
    // Comes before the switch, so that a wait that runs out now lets this same update take a tap.
    countDown();
    switch (m_eState) {
    case e_State::None: createMesh(); break;
    case e_State::Begin: setState(e_State::BeginWait); break;
    case e_State::BeginWait: showNextPage(); break;
    case e_State::Open: grow(); break;
    case e_State::WaitToInput:
        if (takeFreeTap()) setState(e_State::Close);
        break;
    default: break;
    }
}

void CWinWordsBalloon::setState(e_State state) {
    // No state is entered without the mesh, because show() uses it. createMesh therefore stores
    // the mesh before it asks for Hide.
    if (state == m_eState || !m_cMesh) return;
    m_eState = state;
    switch (state) {
    case e_State::Hide:
        show(false, false);
        m_aWordsBalloon.clear();
        // A negative wait keeps isStopped() false while there is no text.
        m_wait = IDLE;
        break;
    case e_State::Begin: show(false, false); break;
    case e_State::Open: m_angAnim = Angle::InitLerpFactor(); break;
    case e_State::Wait:
    case e_State::WaitToInput: show(true, true); break;
    // m_idxWB is already past the page just read: with two pages it is 1 after the first, which
    // leads to Begin, and 2 after the second, which leads to Hide. Close itself does not outlast
    // this call.
    case e_State::Close: setState(m_idxWB < m_aWordsBalloon.size() ? e_State::Begin : e_State::Hide); break;
    default: break;
    }
}

void CWinWordsBalloon::show(bool bubble, bool text) {
    m_cMesh->setHide(!bubble);
    m_cRichText->setHide(!text);
}

void CWinWordsBalloon::createMesh() {
    if (!m_txr || !m_txr->isLoaded() || !m_cRichText) return;
    m_cMesh = &CBalloonMesh::create(m_txr, &node(), 0.0f);
    m_inside.uv = m_cMesh->reference(PART_INSIDE);
    m_frame.uv = m_cMesh->reference(PART_FRAME);
    setState(e_State::Hide);
}

// The wait belongs to the whole text and does not start again for later pages. It is clamped to
// exactly 0, the value isStopped() tests for. If it runs out while a page is still opening, the
// state is left alone and grow picks WaitToInput when it is done.
void CWinWordsBalloon::countDown() {
    if (m_aWordsBalloon.empty() || m_wait <= 0.0f) return;
    m_wait = std::max(m_wait - deltaTime(), 0.0f);
    if (isStopped() && m_eState >= e_State::Wait) setState(e_State::WaitToInput);
}

void CWinWordsBalloon::showNextPage() {
    const t_WordsBalloon& page = m_aWordsBalloon[m_idxWB++];
    m_eBeginKind = sideAt(screenPoint(engine::Camera::main()).x, CWindowMgr::Instance()->screenWidth());
    m_eType = page.m_eType;
    setCaption(page.m_words);
    play(SOUND_PAGE);
    setState(e_State::Open);
}

void CWinWordsBalloon::grow() {
    m_cMesh->node().setLocalScale(Vec3(Angle::LerpFactor(m_angAnim, OPENING_SECONDS)));
    show(true, false);
    if (m_angAnim == 0) setState(m_wait > 0.0f ? e_State::Wait : e_State::WaitToInput);
}

void CWinWordsBalloon::updateBalloonShape() {
    const BalloonShape shape = BalloonShape::around(m_cRichText->size(), m_eType, m_eBeginKind, m_random);
    // The shape is measured from the caption's centre. Taking the tip away makes the tip the
    // origin, so that grow scales the bubble out of the speaker's point. A tip at (10, 180) puts
    // the caption's centre at (-10, -180).
    m_oftCaption = -shape.tip;
    m_cMesh->clear();
    m_cMesh->setBalloon(shape.outline, m_oftCaption, shape.tipIndex, m_inside, m_frame);
    for (const BalloonShape::Puff& puff : shape.puffs) {
        m_cMesh->setBalloon(puff.outline, puff.center + m_oftCaption, -1, m_inside, m_frame);
    }
}

Vec2 CWinWordsBalloon::screenPoint(const engine::Camera* camera) {
    // Once the node is gone, the last position seen keeps the bubble where it was.
    if (m_transBind) m_posBind = m_transBind->position();
    return camera ? Vec2(camera->worldToScreen(m_posBind + m_oftBind)) : Vec2();
}

void CWinWordsBalloon::onRender(CWindowRenderer&) {
    if (m_eState == e_State::None || m_aWordsBalloon.empty()) return;
    // Has to precede the placing below, which reads the m_oftCaption set here.
    if (std::exchange(m_bUpdateMesh, false)) updateBalloonShape();

    // Near a side of the screen the bubble moves in with its tail, so that the words stay whole.
    const CWindowMgr& windows = *CWindowMgr::Instance();
    // A text 200 wide needs 64 + 100 = 164, so a centre at 100 moves right by 64. If the text is
    // too wide for both sides, the left one wins.
    const float clearance = 2.0f * BalloonShape::MARGIN + engine::roundEven(m_cRichText->width() / 2.0f);
    Vec2 tip = screenPoint(m_camera);
    const float center = tip.x + m_oftCaption.x;
    if (center < clearance) {
        tip.x += clearance - center;
    } else if (center > windows.screenWidth() - clearance) {
        tip.x -= center - (windows.screenWidth() - clearance);
    }
    // The tip's y counts up from the bottom, the caption's down from the top, and the mesh's is
    // negative below the top: with a height of 640 and a tip at 200, they get 440 and -440 before
    // the caption's offset.
    m_cRichText->setPosition(Vec2(tip.x, windows.screenHeight() - tip.y) + m_oftCaption);
    m_cMesh->node().setLocalPosition({tip.x, tip.y - windows.screenHeight(), 0.0f});
}

}  // namespace brisel
