#pragma once

#include "core/save/system_save_data.h"
#include "layouts/win_config_base.h"

namespace brisel {

/// The device settings. A change takes effect at once and is written when the window closes.
class CWinConfig : public CWinConfigBase {
public:
    void onCreate() override;
    bool onClose(int iCloseInfo) override;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    void refresh();
    void setRadio(int value, std::span<const uint32_t> aCtrl) const;
    /// The settings as a tap on that control leaves them.
    t_Config changedBy(uint32_t ctrlId);
    /// Both answer the meter's new value.
    float moveMeter(uint32_t meterId, float value, float seconds) const;
    float updateMeter(uint32_t meterId) const;
    void apply(const t_Config& config);
    bool isChanged() const;
    bool dlCancel(e_MessageBoxKind eKind, int iMsgBoxId);

    CSystemSaveData* m_savedata = nullptr;
    t_Config m_oldconfig;
};

}  // namespace brisel
