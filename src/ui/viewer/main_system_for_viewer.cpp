#include "ui/viewer/main_system_for_viewer.h"

#include "characters/task/char_mgr.h"
#include "core/input/input.h"
#include "core/util/brisel_utility.h"
#include "effects/billboard/billboard_effect_mgr.h"
#include "map/map.h"
#include "resources/models/mesh_mgr.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "resources/sound/bgm_resource.h"
#include "resources/sound/se_resource.h"
#include "resources/sound/sound_effect_mgr.h"
#include "resources/sound/sound_ids.h"
#include "resources/sprites/sprite_data_mgr.h"
#include "resources/textures/texture_resource_mgr.h"
#include "ui/messages/message.h"
#include "ui/text/sprite_font_mgr.h"
#include "ui/window_mgr.h"

namespace brisel {

void CMainSystemForViewer::created() {
    constexpr int MIN_WIDTH = 750;
    constexpr int MAX_WIDTH = 1080;
    constexpr int MIN_HEIGHT = 1334;
    constexpr int MAX_HEIGHT = 1920;
    BriselUtility::setResolution(MIN_WIDTH, MAX_WIDTH, MIN_HEIGHT, MAX_HEIGHT, true, e_ResolutionPriority::Auto);
    CMainSystemBase::created();
    if (Instance()) return log::error("already exist CMainSystem");
    Singleton<CMainSystemForViewer>::becomeInstance();

    Node& self = node();
    self.addComponent<CAssetBundleMgr>();
    self.addComponent<CInput>();
    self.addComponent<CSpriteFontMgr>();
    self.addComponent<CTextureResourceMgr>();
    self.addComponent<CWindowMgr>();
    self.addComponent<CMeshMgr>();
    self.addComponent<CBgmResourceMgr>();
    self.addComponent<CSeResourceMgr>();
    self.addComponent<CSpriteDataMgr>();
    self.addComponent<CSoundEffectMgr>();
    self.addComponent<CBillboardEffectMgr>().setDontDestroyOnLoad(true);
    CWindowMgr::Instance()->load("windows");
    addManager(std::make_unique<CMessage>());
}

void CMainSystemForViewer::initialize() {
    CMainSystemBase::initialize();
    CWindowMgr& windows = *CWindowMgr::Instance();
    windows.setCaptiondata(CMessage::window);
    windows.setSoundeffect(CSeResourceMgr::Instance()->reference(c_WindowSE::Package, false));
    windows.setScrollSE(c_WindowSE::Scroll);
    windows.setClickSE(c_WindowSE::Click);
}

void CMainSystemForViewer::OnChangeScene() {
    if (auto* characters = CCharMgr::Instance()) characters->release();
    if (auto* map = CMap::Instance()) map->clear();
}

void CMainSystemForViewer::destroyed() {
    if (Instance() == this) WinColor::resetColors();
    CMainSystemBase::destroyed();
    Singleton<CMainSystemForViewer>::resignInstance();
}

}  // namespace brisel
