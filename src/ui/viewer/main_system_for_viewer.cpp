/*
 * Sets up the resolution, the window managers and the message manager for the viewer, and clears
 * characters and map on a scene change.
 */
#include "ui/viewer/main_system_for_viewer.h"

#include "characters/task/char_mgr.h"
#include "core/util/brisel_utility.h"
#include "map/map.h"
#include "ui/messages/message.h"
#include "ui/window_mgr.h"

namespace brisel {

void CMainSystemForViewer::created() {
    constexpr int MIN_WIDTH = 750;
    constexpr int MAX_WIDTH = 1080;
    constexpr int MIN_HEIGHT = 1334;
    constexpr int MAX_HEIGHT = 1920;
    BriselUtility::setResolution(MIN_WIDTH, MAX_WIDTH, MIN_HEIGHT, MAX_HEIGHT, true, e_ResolutionPriority::Auto);
    CMainSystemBase::created();
    // A second system stops here: it has run the base's set-up but does not become the instance.
    if (Instance()) return log::error("already exist CMainSystem");
    Singleton<CMainSystemForViewer>::becomeInstance();

    attachWindowManagers();
    // Needs the manager that attachWindowManagers() brings, as Instance() is not checked.
    CWindowMgr::Instance()->load("windows");
    addManager(std::make_unique<CMessage>());
}

void CMainSystemForViewer::initialize() {
    CMainSystemBase::initialize();
    bindWindowSystem();
}

void CMainSystemForViewer::OnChangeScene() {
    if (auto* characters = CCharMgr::Instance()) characters->release();
    if (auto* map = CMap::Instance()) map->clear();
}

void CMainSystemForViewer::destroyed() {
    // Asked before resignInstance(), so that only the current instance resets the colours.
    if (Instance() == this) WinColor::resetColors();
    CMainSystemBase::destroyed();
    Singleton<CMainSystemForViewer>::resignInstance();
}

}  // namespace brisel
