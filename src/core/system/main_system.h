#pragma once

#include <memory>

#include "core/records/mul_id.h"
#include "core/system/fade_screen.h"
#include "core/system/main_system_base.h"

namespace brisel {

class CEventSceneData;
class COwnData;
class CShareController;
class CSystemSaveData;
class CTutorialMgr;
class CWinWait;

/// The game's main system: it owns every manager, the player's own data and the settings, enters maps and starts
/// event scenes.
class CMainSystem : public CMainSystemBase, public Singleton<CMainSystem> {
public:
    using Singleton<CMainSystem>::Instance;

    /// Story flags: the first calls for the ending at the next warp to the world map, the second says it was shown.
    static constexpr int FLAG_ENDING_DUE = 0x107A;
    static constexpr int FLAG_ENDING_SEEN = 0x107B;

    CMainSystem();
    ~CMainSystem() override;

    /// Null until start-up has finished, like `tutorialMgr`.
    COwnData* OwnData() const { return m_cOwnData.get(); }
    CTutorialMgr* tutorialMgr() const { return m_cTutorialMgr.get(); }
    CSystemSaveData* systemsavedata() const { return m_systemsavedata.get(); }
    /// Null during a map entry and while an event scene loads.
    CShareController* share() const;

    /// Enters a map, after saving when asked. It replaces a running entry and always returns 0.
    int warp(uint32_t mId, bool isSave);
    /// Enters the map that the ending took the place of.
    int warpFromEnding();
    bool isWarp() const { return m_bWarp; }
    /// Freezes the field that a change of scene leaves: its hero, his camera and his area. Until the scene is gone
    /// nothing else may free them, and an area change that ends meanwhile freezes the area it has entered.
    static void holdLeftScene();

    /// 0 when it starts, -1 without the event scenes' manager, -2 for an unknown scene, -3 when it would play in
    /// place while another plays.
    int startEventScene(uint32_t mId);
    bool isEventLoad() const;

    void created() override;
    void tick() override;
    void destroyed() override;

private:
    void initialize() override;
    void OnChangeScene() override;
    void OnChangedScene(const std::string& sScene) override;

    void attachManagers();
    void addDataManagers();

    void stopRunningWarp();
    bool isEndingDue(MulId target) const;
    void startWarp();
    Routine enterMap(MulId target);
    void finishWarp(CWinWait* waitWindow);
    Routine doStartEventScene(const CEventSceneData* esd);

    std::unique_ptr<COwnData> m_cOwnData;
    bool m_bWarp = false;
    bool m_bEventLoad = false;
    MulId m_mWarp;
    RoutineHandle m_coWarp;
    std::unique_ptr<CTutorialMgr> m_cTutorialMgr;
    std::unique_ptr<CSystemSaveData> m_systemsavedata;
    Ref<CShareController> m_share;
};

}  // namespace brisel
