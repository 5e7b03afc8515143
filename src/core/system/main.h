#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "core/system/singleton.h"

namespace brisel {

class CMap;
class CNameDisp;
class CPopDisp;
class CWindowBase;
class CWinTarget;

/// The controller of the scene "Main": it opens the heads-up display and drives the map and the pop-ups.
class CMain : public Component, public Singleton<CMain> {
public:
    CMain();
    ~CMain() override;

    /// True until the displays are ready; a map entry waits for that.
    bool isLoading() const { return m_isLoading; }
    CWinTarget* winTarget() const { return m_winTarget; }
    /// Hides the heads-up display and the shortcut bar for `holder`, or shows again those that it hid, once no other
    /// holder keeps them hidden.
    static void setWindowHideState(bool hide, const void* holder);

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
    /// A window hidden here, and who still wants it hidden.
    struct t_HiddenWindow {
        Ref<CWindowBase> window;
        std::vector<const void*> holders;
    };

    std::vector<t_HiddenWindow> m_aHiddenWindow;
    bool m_isLoading = true;
};

}  // namespace brisel
