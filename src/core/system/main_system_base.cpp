/*
 * Runs the program's start and its scene changes as routines that spread over frames. Start-up
 * gathers the loaders and managers of the node, waits for the package system, then loads each
 * manager's packages and initialises it before going on to the next; a missing package ends the
 * program. A scene change fades out, waits for the loaders and the block flag, releases the old
 * scene and asks the engine for the new one. `m_bChangingScene` ties the two sides together: a
 * request raises it and the engine's scene-loaded callback lowers it.
 */
#include "core/system/main_system_base.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "core/config/brisel_config.h"
#include "core/input/input.h"
#include "core/system/fade_screen.h"
#include "core/util/brisel_utility.h"
#include "effects/billboard/billboard_effect_mgr.h"
#include "engine/maths/random.h"
#include "engine/render/camera.h"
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
namespace {

constexpr float UI_CAMERA_DEPTH = 1.0f;
constexpr Vec3 UI_CAMERA_POSITION{0.0f, 0.0f, -100.0f};
constexpr float SCENE_FADE_SECONDS = 0.5f;

// Demangling allocates the name with malloc, so `std::free` is its deleter. A name that can't be
// demangled gives null, and the mangled one is returned instead.
std::string typeNameOf(const IManager& manager) {
    const char* mangled = typeid(manager).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void giveUpStarting(const std::string& culprit) {
    log::error("can't start without {}", culprit);
    engine::quit(EXIT_FAILURE);
}

}  // namespace

void CMainSystemBase::created() {
    // The water mode and the generator are static, shared by all instances, so only the first sets
    // them up.
    if (!Instance()) {
        m_watermode = engine::WaterMode::Simple;
        BriselConfig::initialize();
        // The engine's source starts from the clock, unless a run asks for a fixed seed.
        m_random.initialize(static_cast<uint32_t>(engine::randomRange(0, INT32_MAX)));
    }
    // This callback is what ends a successful change: `changeSceneRoutine` itself does not lower
    // the flag after a load that was accepted.
    engine::onSceneLoaded(*this, [this] { m_bChangingScene = false; });
    becomeInstance();
    m_UICamera = &BriselUtility::addUICamera(node(), e_Layer::Window | e_Layer::BG, UI_CAMERA_DEPTH);
    node().keepAcrossScenes();
    node().setPosition(UI_CAMERA_POSITION);
}

void CMainSystemBase::started() {
    startRoutine(startUp());
}

void CMainSystemBase::tick() {
    if (auto* windows = CWindowMgr::Instance()) windows->update();
    if (m_UICamera) m_UICamera->orthographicSize = BriselUtility::uiCameraSize();
}

void CMainSystemBase::destroyed() {
    // The list holds plain pointers to both owned managers and components, so it is emptied after
    // the release; the owned objects themselves live on until `m_lstOwnedManager` goes.
    for (IManager* manager : m_lstOnceInitializeManager) manager->release();
    m_lstOnceInitializeManager.clear();
    BriselUtility::release();
    resignInstance();
}

void CMainSystemBase::initialize() {
    BriselUtility::initalize();
}

void CMainSystemBase::attachWindowManagers() {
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
}

void CMainSystemBase::bindWindowSystem() {
    CWindowMgr& windows = *CWindowMgr::Instance();
    windows.setCaptiondata(CMessage::window);
    windows.setSoundeffect(CSeResourceMgr::Instance()->reference(c_WindowSE::Package, false));
    windows.setScrollSE(c_WindowSE::Scroll);
    windows.setClickSE(c_WindowSE::Click);
}

void CMainSystemBase::addManager(std::unique_ptr<IManager> mgr) {
    // The plain pointer must be taken first, as the move leaves `mgr` null.
    m_lstOnceInitializeManager.push_back(mgr.get());
    m_lstOwnedManager.push_back(std::move(mgr));
}

bool CMainSystemBase::isLoading() const {
    return std::ranges::any_of(m_aLoader, [](const ILoader* loader) { return loader && loader->isLoading(); });
}

void CMainSystemBase::collectLoadersAndManagers() {
    for (ILoader* loader : node().components<ILoader>()) m_aLoader.emplace_back(loader);
    // These go behind the data managers, which the derived class's `created` has added before the
    // node starts.
    for (IManager* manager : node().components<IManager>()) m_lstOnceInitializeManager.push_back(manager);
}

Routine CMainSystemBase::startUp() {
    collectLoadersAndManagers();
    co_await nextFrame();
    auto* packageMgr = node().component<CAssetBundleMgr>();
    if (!packageMgr) co_return;
    m_bChangingScene = false;

    using State = CAssetBundleMgr::e_InitializeState;
    co_await until([&] { return packageMgr->isInitialized() || packageMgr->initializeState() == State::Error; });
    if (!packageMgr->isInitialized()) co_return giveUpStarting("the version file: " + packageMgr->errormessage());
    onAddedLoader();

    // A loader whose package is missing would stay busy for ever.
    co_await until([&] { return !isLoading() || !packageMgr->missingFile().empty(); });
    if (isLoading()) co_return giveUpStarting("the package " + packageMgr->missingFile());

    // An index stays valid if a manager is appended while the routine is suspended, where an
    // iterator might not.
    for (size_t i = 0; i < m_lstOnceInitializeManager.size(); ++i) {
        IManager& manager = *m_lstOnceInitializeManager[i];
        log::info("{}", typeNameOf(manager));
        const std::vector<uint32_t> ids = manager.getAssetBundleIds();
        if (ids.empty()) {
            log::error("id list is null");
            continue;
        }
        std::vector<CAssetBundle*> packages;
        co_await loadPackages(*packageMgr, ids, packages);
        // Packages load in order and the first failure ends the loading, so the count points at
        // the culprit: with three ids and the second missing, `packages` holds 1 entry and
        // `ids[1]` is named.
        if (packages.size() < ids.size()) {
            co_return giveUpStarting("the package " + CAssetBundleMgr::fileName(ids[packages.size()]));
        }
        manager.initialize(packages);
    }
    m_bInitialize = true;
    initialize();
}

// `ids` is copied into the routine, but `packages` is a reference and must outlive it; `startUp`
// ensures that by awaiting the routine to its end.
Routine CMainSystemBase::loadPackages(CAssetBundleMgr& packageMgr, std::vector<uint32_t> ids,
                                      std::vector<CAssetBundle*>& packages) {
    for (const uint32_t id : ids) {
        CAssetBundle* package = packageMgr.reference(id);
        if (!package) co_return;
        co_await until([&] { return package->state() != CResourceBase::e_State::LOADING; });
        if (!package->isLoaded()) co_return;
        packages.push_back(package);
    }
}

void CMainSystemBase::setFadeObject(Node* fadeObject) {
    m_goFadeObject = fadeObject;
    m_cFadeScreen = fadeObject ? fadeObject->component<CFadeScreen>() : nullptr;
}

void CMainSystemBase::regist(Node& obj) {
    obj.keepAcrossScenes();
    m_lstDontDestroyObject.emplace_back(&obj);
}

void CMainSystemBase::destroyRegisted() {
    // The list is emptied before the first node is destroyed, so a node registered meanwhile goes
    // into a fresh list and stays. Nodes already gone read as null.
    for (Node* obj : std::exchange(m_lstDontDestroyObject, {})) {
        if (obj) obj->destroy();
    }
}

bool CMainSystemBase::changeScene(const std::string& sScene, bool bForceChange) {
    if (sScene == m_sNowScene && !bForceChange) return false;
    if (m_bChangingScene) {
        log::warning("already execute scene change process");
        // Mend: both running, the first would load its scene after the second, and the ending that cuts a warp short
        // would give way to a Main scene with no map and no hero.
        m_coChangeScene.stop();
    }
    // The name changes at the request, not at the load: during the fade `scenename` already gives
    // the new scene, and a second unforced request for it returns false.
    m_sNowScene = sScene;
    m_bChangingScene = true;
    m_coChangeScene = startRoutine(changeSceneRoutine(sScene));
    return true;
}

Routine CMainSystemBase::changeSceneRoutine(std::string sScene) {
    if (m_cFadeScreen && !m_cFadeScreen->isFadeOut()) {
        m_cFadeScreen->startFadeOut(SCENE_FADE_SECONDS);
        co_await until([this] { return !m_cFadeScreen || !m_cFadeScreen->isFade(); });
    } else {
        // Released at once, the old scene would be destroyed under the component that asked for the change.
        co_await nextFrame();
    }
    // Releasing the packages under a busy loader would pull them away from its work, so the
    // loaders finish first.
    co_await until([this] { return !isLoading(); });
    co_await until([this] { return !m_bBlockChangeScene; });
    releaseScene();
    // Mend: a guard against a name that is not registered, which no caller of the game gives: such a scene never
    // reports itself loaded, and a warp would wait for the change for ever behind the fade.
    if (!engine::loadScene(sScene)) m_bChangingScene = false;
    OnChangedScene(sScene);
}

// The hook comes first so that a derived class can let go of whatever still uses the packages, as
// `CMainSystem` does with characters and map.
void CMainSystemBase::releaseScene() {
    OnChangeScene();
    if (auto* packages = CAssetBundleMgr::Instance()) packages->release();
    if (auto* windows = CWindowMgr::Instance()) windows->release();
}

}  // namespace brisel
