/*
 * Builds a main system node with the package, texture, model, sprite and sound managers, and
 * offers waits that run until loading or a scene change is over. A test fills the content first,
 * calls boot(), and only then uses the manager pointers.
 */
#pragma once

#include "core/system/main_system_base.h"
#include "resources/models/mesh_mgr.h"
#include "resources/sound/bgm_resource.h"
#include "resources/sound/se_resource.h"
#include "resources/sprites/sprite_data_mgr.h"
#include "resources/textures/texture_packs.h"
#include "resources/textures/texture_resource_mgr.h"
#include "support/stages/small_content.h"

namespace brisel::test {

/// A main system with the resource managers alone.
class Resources : public SmallContent {
protected:
    using State = CResourceBase::e_State;

    void addManagers() {
        Node& node = Node::create("MainSystem");
        system = &node.addComponent<CMainSystemBase>();
        packages = &node.addComponent<CAssetBundleMgr>();
        textures = &node.addComponent<CTextureResourceMgr>();
        models = &node.addComponent<CMeshMgr>();
        node.addComponent<CTexturePacksMgr>();
        node.addComponent<CSpriteDataMgr>();
        node.addComponent<CSeResourceMgr>();
        node.addComponent<CBgmResourceMgr>();
    }
    void boot() {
        start();
        addManagers();
        ASSERT_TRUE(reaches([this] { return system->isInitialized(); }));
    }
    // ASSERT_TRUE returns from this helper only, so after a failed wait the calling test goes on.
    void finishLoading() {
        ASSERT_TRUE(reaches([this] { return !system->isLoading(); }));
    }
    void changeScene() {
        system->changeScene("Next", true);
        ASSERT_TRUE(reaches([this] { return !system->isChangingScene(); }));
    }

    // Null until addManagers() runs. The node holds the components, and another call points these
    // at a new set.
    CMainSystemBase* system = nullptr;
    CAssetBundleMgr* packages = nullptr;
    CTextureResourceMgr* textures = nullptr;
    CMeshMgr* models = nullptr;
};

}  // namespace brisel::test
