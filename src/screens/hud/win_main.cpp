/*
 * Draws what lies over the field and turns taps on its buttons into actions. Setters store the
 * stick and the ripples, the update ages the ripples and gathers the minimap's marks, and
 * rendering builds quads from that state. Whether the minimap or its button is visible follows a
 * setting in the device's save data. The minimap's renderer is created on first use, and until
 * then its canvases draw nothing.
 */
#include "screens/hud/win_main.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/system_save_data.h"
#include "core/system/main_system.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/hud/touch_figures.h"
#include "screens/map/win_map_render.h"
#include "screens/menu/win_menu.h"
#include "story/tutorial/tutorial_mgr.h"
#include "ui/controls/ctrl_canvas.h"
#include "ui/render/window_mesh.h"

namespace brisel {
namespace {

constexpr FiveCC LOCK_PART("lock?");
constexpr FiveCC UNLOCK_PART("ulok?");
constexpr float RIPPLE_START_RADIUS = 40.0f;

// Null before the main system exists; the minimap then counts as off.
CSystemSaveData* deviceSettings() {
    return CMainSystem::Instance() ? CMainSystem::Instance()->systemsavedata() : nullptr;
}

bool isMiniMapOn() {
    return deviceSettings() && deviceSettings()->miniMap();
}

void markCharacter(CWinMapRender& render, const CChar& character) {
    using e_Kind = t_MapMark::e_Kind;
    if (character.type() == e_ObjectType::Town) {
        render.registMark(e_Kind::Npc, character.position(), character.angle(), WinColor::green);
    } else if (character.type() == e_ObjectType::Npc) {
        // A lockable character of this type gets the boss picture, kept upright by an angle of 0.
        const bool isBoss = character.isLockable();
        render.registMark(isBoss ? e_Kind::Boss : e_Kind::Npc, character.position(), isBoss ? 0 : character.angle(),
                          WinColor::red);
    }
}

}  // namespace

CWinMain::CWinMain() = default;
CWinMain::~CWinMain() = default;

void CWinMain::onCreate() {
    m_btnMenu = find(BUTTON_Menu);
    m_btnLock = find(BUTTON_Lock);
    refresh();
}

void CWinMain::refresh() {
    const bool isOn = isMiniMapOn();
    setCtrlHide(BUTTON_MiniMap, isOn);
    for (const uint32_t id : {CANVAS_Map, CANVAS_MapMark, TEXTURE_MiniMap}) setCtrlHide(id, !isOn);
}

void CWinMain::setStick(const Vec3& posBegin, const Vec3& posEnd, WinColor color, float r, float widthStick) {
    m_posBegin = getTouchPos(Vec2(posBegin));
    m_posEnd = getTouchPos(Vec2(posEnd));
    m_colStick = color;
    m_rStick = r;
    m_wStick = widthStick;
    m_bStickHide = false;
}

// Reuses the entry with the least time left. An idle one has 0, so a running ripple is cut short
// only when both are busy.
void CWinMain::setTouch(const Vec3& pos, WinColor color) {
    *std::ranges::min_element(m_aTouchEffects, {}, &t_TouchEffect::time) = {tmTouch, getTouchPos(Vec2(pos)), color};
}

void CWinMain::onUpdate() {
    const CPlayer* player = currentPlayer();
    // Without a player the ripples stop ageing too.
    if (!player) return;
    for (t_TouchEffect& ripple : m_aTouchEffects) ripple.time = std::max(0.0f, ripple.time - deltaTime());
    if (m_btnLock) m_btnLock->setPartId(player->targetUID() != 0 ? UNLOCK_PART : LOCK_PART);
    if (isMiniMapOn()) updateMiniMap();
}

void CWinMain::updateMiniMap() {
    const CMap* map = CMap::Instance();
    if (!map || map->id() == 0 || map->isLoading()) return;
    if (!m_maprender) m_maprender = std::make_unique<CWinMapRender>(true);
    // A repeated call with the id that is already shown returns at once, so this can run in each
    // update.
    m_maprender->initialize(map->id());
    m_maprender->onUpdate();
    // The update above has cleared the marks, so during an area change the map is drawn without
    // them.
    if (map->isChangeArea()) return;

    m_maprender->registMarkPlayer();
    for (const auto& [uid, character] : CCharMgr::Instance()->chars()) markCharacter(*m_maprender, *character);
}

void CWinMain::onClick(CWinCtrlBase& cCtrl) {
    CPlayer* player = currentPlayer();
    // Blocked input stops the buttons, except while a tutorial is active.
    const bool isTeaching = CTutorialMgr::Instance() && CTutorialMgr::Instance()->isActive();
    if (!CMap::Instance() || !player || (player->blockInput() && !isTeaching)) return;

    switch (cCtrl.id()) {
        case BUTTON_Lock:
            if (player->targetUID() != 0) {
                player->clearTarget();
            } else {
                player->ai().searchLockableEnemy(false);
            }
            break;
        case BUTTON_Menu: openMenu(); break;
        case BUTTON_MiniMap: showMiniMap(true); break;
        case TEXTURE_MiniMap: showMiniMap(false); break;
    }
}

void CWinMain::openMenu() {
    // The button stops the field before the menu opens, and the menu holds it from then until it closes.
    constexpr std::string_view MENU = "the menu";
    // Both holds are taken before the menu is created and given back after it has been told to
    // hold the field itself, so the field does not run in between.
    Holding<CArea> areaBlock;
    Holding<CChar> heroSleep;
    areaBlock.take(CMap::Instance()->getArea(), &CArea::setBlock, *this, MENU);
    heroSleep.take(currentPlayer(), &CChar::holdSleep, *this, MENU);
    CWinMenu* menu = CWinMenu::create();
    if (menu) menu->holdField(areaBlock.get(), heroSleep.get(), MENU);
    areaBlock.giveBack(*this);
    heroSleep.giveBack(*this);
    // A menu that cannot open leaves the field free again, and the display with its buttons: closed, nothing would
    // bring it back before the next map.
    if (menu) close();
}

void CWinMain::showMiniMap(bool show) {
    // Without save data nothing is stored, and the refresh goes on showing the button.
    if (CSystemSaveData* settings = deviceSettings()) settings->setMiniMap(show);
    refresh();
}

bool CWinMain::onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* winMesh, CWinTextMesh* textMesh,
                        WinColor rtcolor, const ClipRect* cr) {
    // Both map canvases go to the minimap's renderer, and the result is false while there is none.
    if (canvas.id() == CANVAS_Map || canvas.id() == CANVAS_MapMark) {
        if (m_maprender) m_maprender->onRender(canvas, pos, winMesh, textMesh, rtcolor, cr);
        return m_maprender != nullptr;
    }
    if (canvas.id() == CANVAS_Touch && winMesh && canvas.parts()) {
        const Vec4 uv = canvas.parts()->uv();
        if (!m_bStickHide) renderStick(*winMesh, uv);
        for (const t_TouchEffect& ripple : m_aTouchEffects)
            if (ripple.time > 0.0f) renderTouch(ripple, *winMesh, uv);
    }
    return true;
}

void CWinMain::renderStick(CWindowMesh& winMesh, const Vec4& uv) {
    addStick(m_corners, m_posBegin, m_posEnd, m_rStick, m_wStick);
    flushCorners(winMesh, uv, m_colStick.toColor32());
}

void CWinMain::renderTouch(const t_TouchEffect& eff, CWindowMesh& winMesh, const Vec4& uv) {
    // `left` runs from 1 to 0. A new ripple is a full disc of radius 40, as its inner radius of
    // -40 is raised to 0. With 0.15 seconds left it is a band from 110 to 190 at about half
    // opacity, and it fades out near radius 340.
    const float left = eff.time / tmTouch;
    const float radius = (1.0f - left) * rTouch + RIPPLE_START_RADIUS;
    Color32 color = eff.color.toColor32();
    color.a = saturate<uint8_t>(left * 255.0f);
    addRing(m_corners, eff.position, radius, std::max(0.0f, radius - wTouch));
    flushCorners(winMesh, uv, color);
}

void CWinMain::flushCorners(CWindowMesh& winMesh, const Vec4& uv, Color32 color) {
    const std::array<Vec2, 4> uvs{{{uv.x, uv.y}, {uv.z, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}}};
    // Corners come in fours, so `i % 4` gives outer start, outer end, inner start and inner end
    // their own corners of the picture.
    for (size_t i = 0; i < m_corners.size(); ++i) winMesh.addVert(Vec3(m_corners[i], 0.0f), color, uvs[i % uvs.size()]);
    // The list is shared by the stick and the ripples; left uncleared, it would draw these quads
    // again with the next figure.
    m_corners.clear();
}

}  // namespace brisel
