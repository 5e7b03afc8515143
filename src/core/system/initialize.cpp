/*
 * Runs the start-up as one coroutine, from the resolution through the main system and the
 * expansion file to the title scene. Each wait secures something that a later step relies on, so
 * the order matters.
 */
#include "core/system/initialize.h"

#include "core/system/main_system.h"
#include "core/system/scene_names.h"
#include "core/util/brisel_utility.h"
#include "map/map.h"
#include "screens/system/win_obb_loader.h"
#include "screens/system/win_wait.h"
#include "ui/text/sprite_font_mgr.h"

namespace brisel {

Routine CInitialize::boot() {
    constexpr int LAYOUT_WIDTH = 750;
    constexpr int LAYOUT_HEIGHT = 1334;
    constexpr float EXPANSION_POLL_SECONDS = 0.5f;

    BriselUtility::setResolution(LAYOUT_WIDTH, LAYOUT_WIDTH, LAYOUT_HEIGHT, LAYOUT_HEIGHT, true, e_ResolutionPriority::Width);
    co_await nextFrame();

    auto& system = Node::create("MainSystem").addComponent<CMainSystem>();
    system.setFadeObject(m_goFadeObject);
    co_await until([] { return CSpriteFontMgr::Instance() != nullptr; });
    CWinWait::create();
    co_await until([&] { return system.isInitialized(); });
    // Without a map the routine ends here and never asks for the title.
    if (!CMap::Instance()) co_return;

    // The reference turns null if the window is destroyed, which also ends the wait below.
    const Ref<CWinOBBLoader> expansion = CWinOBBLoaderBase::create(nullptr);
    while (expansion && !expansion->isLoadedExtensionFile()) co_await seconds(EXPANSION_POLL_SECONDS);
    if (expansion) expansion->close();
    system.changeScene(c_Scene::Title, true);
}

}  // namespace brisel
