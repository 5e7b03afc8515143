/*
 * Owns the running tutorial and carries it through its states: Initialize is repeated until it
 * succeeds, Update runs until it answers false, and Release leads to clear in the next frame. The
 * share button is hidden for the tutorial's duration in its name.
 */
#include "story/tutorial/tutorial_mgr.h"

#include "core/system/main.h"
#include "screens/system/win_share.h"
#include "story/tutorial/tl_equipment.h"
#include "story/tutorial/tl_first.h"
#include "story/tutorial/tl_use_item.h"

namespace brisel {
namespace {

/// Shown again at the end only when no share that began before the tutorial still keeps it hidden.
void hideShareButton(bool hide, const CTutorialBase& tutorial) {
    CMain::hideDisplays({CWinShare::windowId}, hide, tutorial, tutorial.name());
}

}  // namespace

CTutorialMgr::CTutorialMgr() {
    if (Instance()) log::info("rebuild tutorial manager");
    becomeInstance("");
}

CTutorialMgr::~CTutorialMgr() = default;

void CTutorialMgr::begin(std::unique_ptr<CTutorialBase> tutorial) {
    // The old tutorial must give back its holds before the new one takes any. As clear also resets
    // the state, Initialize is set only afterwards.
    clear();
    m_cTutorial = std::move(tutorial);
    m_eState = e_State::Initialize;
    if (m_cTutorial) hideShareButton(true, *m_cTutorial);
}

bool CTutorialMgr::beginNumber(int number) {
    switch (number) {
    case 0: begin(std::make_unique<CTLFirst>()); return true;
    case 1: begin(std::make_unique<CTLEquipment>()); return true;
    case 2: begin(std::make_unique<CTLUseItem>()); return true;
    default: return false;
    }
}

void CTutorialMgr::end() {
    m_eState = e_State::Release;
    m_step = 0;
    if (m_cTutorial) hideShareButton(false, *m_cTutorial);
}

void CTutorialMgr::update() {
    if (!m_cTutorial || m_eState == e_State::Release) {
        clear();
    } else if (m_eState == e_State::Update) {
        if (!m_cTutorial->update()) m_eState = e_State::Release;
    } else if (m_eState == e_State::Initialize) {
        // The first update follows one frame after initialize succeeds, since a call handles one
        // state only.
        if (m_cTutorial->initialize()) m_eState = e_State::Update;
    }
}

void CTutorialMgr::clear() {
    // Reset before the early return, so the state is None even when there was no tutorial.
    m_eState = e_State::None;
    m_step = 0;
    if (!m_cTutorial) return;
    m_cTutorial->release();
    engine::retire(std::move(m_cTutorial));
}

void CTutorialMgr::release() {
    clear();
    resignInstance();
}

}  // namespace brisel
