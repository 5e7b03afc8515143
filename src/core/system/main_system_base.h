#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/maths/br_random.h"
#include "core/prelude.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "engine/render/water.h"

namespace engine {
class Camera;
}

namespace brisel {

class CAssetBundleMgr;
class CFadeScreen;

/// The component of the one persistent node: it starts the managers that share its node or were added to it, runs the
/// window manager and changes scenes. The game and the development viewers each derive their own.
class CMainSystemBase : public Component, public Singleton<CMainSystemBase> {
public:
    /// Appends a data manager to those that start-up initialises, in order, and keeps it for the whole run.
    void addManager(std::unique_ptr<IManager> mgr);
    bool isInitialized() const { return m_bInitialize; }
    /// Whether any loader on this node is busy.
    virtual bool isLoading() const;

    /// Starts a change behind the fade. False when that scene is the current one and the change is not forced.
    /// Whoever opens the new scene fades in again.
    bool changeScene(const std::string& sScene, bool bForceChange);
    const std::string& scenename() const { return m_sNowScene; }
    bool isChangingScene() const { return m_bChangingScene; }
    /// False also when there is no main system.
    static bool isAnySceneChanging() { return Instance() && Instance()->m_bChangingScene; }
    /// While set, a scene change waits before it releases anything.
    bool blockChangeScene() const { return m_bBlockChangeScene; }
    void setBlockChangeScene(bool block) { m_bBlockChangeScene = block; }

    void setFadeObject(Node* fadeObject);
    /// Null without a fade object.
    CFadeScreen* fadeScreen() const { return m_cFadeScreen; }
    engine::Camera* uiCamera() const { return m_UICamera; }

    /// Keeps a root node across scene loads until `destroyRegisted`.
    void regist(Node& obj);
    void destroyRegisted();

    /// Marks a quiet moment for giving memory back. Ownership frees everything at once here, so nothing is left to do.
    void collectGarbage(bool /*force*/) {}

    static engine::WaterMode watermode() { return m_watermode; }
    static void setWatermode(engine::WaterMode mode) { m_watermode = mode; }

    // The shared generator; integer ranges leave out `max`.
    static int randi() { return m_random.ivalue(); }
    static uint32_t randu() { return m_random.uvalue(); }
    static float randf() { return m_random.fvalue(); }
    static int randi(int min, int max) { return m_random.Range(min, max); }
    static uint32_t randu(uint32_t min, uint32_t max) { return m_random.Range(min, max); }
    static float randf(float min, float max) { return m_random.Range(min, max); }
    static BrRandom& random() { return m_random; }

    void created() override;
    void started() override;
    void tick() override;
    void destroyed() override;

protected:
    /// Once, when every data manager is initialised.
    virtual void initialize();
    /// Adds to this node what windows need: packages, touch, fonts, textures, meshes, sounds and billboards.
    void attachWindowManagers();
    /// Gives the window manager its captions and sounds, once the data managers are ready.
    void bindWindowSystem();
    virtual void onAddedLoader() {}
    /// Before the old scene's packages and windows are released.
    virtual void OnChangeScene() {}
    virtual void OnChangedScene(const std::string& /*sScene*/) {}

private:
    Routine startUp();
    void collectLoadersAndManagers();
    /// Leaves `packages` short when one is missing.
    Routine loadPackages(CAssetBundleMgr& packageMgr, std::vector<uint32_t> ids, std::vector<CAssetBundle*>& packages);
    Routine changeSceneRoutine(std::string sScene);
    void releaseScene();

    static inline BrRandom m_random;
    static inline engine::WaterMode m_watermode = engine::WaterMode::Simple;

    bool m_bInitialize = false;
    Ref<engine::Camera> m_UICamera;
    std::vector<Ref<ILoader>> m_aLoader;
    std::vector<std::unique_ptr<IManager>> m_lstOwnedManager;
    std::vector<IManager*> m_lstOnceInitializeManager;
    bool m_bChangingScene = false;
    bool m_bBlockChangeScene = false;
    std::string m_sNowScene;
    RoutineHandle m_coChangeScene;
    Ref<Node> m_goFadeObject;
    Ref<CFadeScreen> m_cFadeScreen;
    std::vector<Ref<Node>> m_lstDontDestroyObject;
};

}  // namespace brisel
