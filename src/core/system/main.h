#pragma once

#include <memory>

#include "core/prelude.h"
#include "core/system/singleton.h"

namespace brisel {

class CMap;
class CNameDisp;
class CPopDisp;
class CWinTarget;

/// The controller of the scene "Main": it opens the heads-up display and drives the map and the pop-ups.
class CMain : public Component, public Singleton<CMain> {
public:
    CMain();
    ~CMain() override;

    /// True until the displays are ready; a map entry waits for that.
    bool isLoading() const { return m_isLoading; }
    CWinTarget* winTarget() const { return m_winTarget; }
    /// Hides or shows the heads-up display and the shortcut bar.
    static void setWindowHideState(bool hide);

    void created() override;
    void started() override { startRoutine(prepare()); }
    void tick() override;
    void destroyed() override;

private:
    Routine prepare();
    void openWindows();
    Routine createDisplays();
    static void handOverToPlayer();

    Ref<CMap> m_map;
    std::unique_ptr<CPopDisp> m_cPopDisp;
    std::unique_ptr<CNameDisp> m_cNameDisp;
    Ref<CWinTarget> m_winTarget;
    bool m_isLoading = true;
};

}  // namespace brisel
