/*
 * Edits the settings in place: each tap or meter change is applied to the system save data at
 * once, so it takes effect while the window is open. A copy made at creation is the reference for
 * whether anything has changed and the state to return to. Writing the save waits until the window
 * closes.
 */
#include "screens/system/win_config.h"

#include <algorithm>

#include "core/system/main_system.h"
#include "ui/controls/ctrl_button.h"
#include "ui/controls/ctrl_meter.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr MulId MSG_DISCARD_SETTINGS(100, 0, 200);
constexpr float VOLUME_EASE_SECONDS = 0.2f;

// The radios of each setting, by its value.
constexpr uint32_t aCtrlWaterQuality[] = {CWinConfig::RADIO_WaterQualityLow, CWinConfig::RADIO_WaterQualityMid,
                                          CWinConfig::RADIO_WaterQualityHigh};
constexpr uint32_t aCtrlShadowQuality[] = {CWinConfig::RADIO_ShadowQualityDisable, CWinConfig::RADIO_ShadowQualityLow,
                                           CWinConfig::RADIO_ShadowQualityMid, CWinConfig::RADIO_ShadowQualityHigh};
constexpr uint32_t aCtrlTouchInputType[] = {CWinConfig::RADIO_RelativeCurrent, CWinConfig::RADIO_RelativeStart};

/// Gives the setting the value of the tapped radio, when that is one of its own.
template <class Setting>
void takeRadio(Setting& setting, std::span<const uint32_t> aCtrl, uint32_t ctrlId) {
    // The position in the array is the value: the third radio stores 2. A control that isn't in
    // the array leaves the setting untouched, so changedBy can try all three arrays in turn.
    const auto found = std::ranges::find(aCtrl, ctrlId);
    if (found != aCtrl.end()) setting = static_cast<Setting>(found - aCtrl.begin());
}

}  // namespace

void CWinConfig::onCreate() {
    m_savedata = CMainSystem::Instance()->systemsavedata();
    // Must be a copy, not a reference, or isChanged would compare the settings with themselves.
    m_oldconfig = m_savedata->config();
    refresh();
}

void CWinConfig::refresh() {
    const t_Config& config = m_savedata->config();
    setRadio(static_cast<int>(config.inputType), aCtrlTouchInputType);
    moveMeter(METER_BgmVolume, config.bgmVolume, 0.0f);
    moveMeter(METER_SeVolume, config.seVolume, 0.0f);
    setRadio(config.waterQuality, aCtrlWaterQuality);
    setRadio(config.shadowQuality, aCtrlShadowQuality);
}

void CWinConfig::setRadio(int value, std::span<const uint32_t> aCtrl) const {
    // A stored value outside the array checks no radio instead of reading past its end.
    if (value < 0 || value >= std::ssize(aCtrl)) return;
    if (auto* radio = find<CWinCtrlRadio>(aCtrl[value])) radio->setCheck(true);
}

void CWinConfig::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_Close && isChanged()) {
        CMessageBox::create(MSG_DISCARD_SETTINGS, CMessageBox::e_Type::YesNo, 0,
                            CMessageBox::bind(this, &CWinConfig::dlCancel));
    } else if (cCtrl.id() == BUTTON_Close || cCtrl.id() == BUTTON_OK) {
        close(0);
    } else {
        // Controls that belong to no setting end up here too; they yield an equal config, which
        // apply ignores.
        apply(changedBy(cCtrl.id()));
    }
}

t_Config CWinConfig::changedBy(uint32_t ctrlId) {
    // Works on a copy, so that apply can still compare it with the settings in force. The volume
    // cases also move the meter on screen.
    t_Config config = m_savedata->config();
    switch (ctrlId) {
    case TEXT_BgmLow: config.bgmVolume = moveMeter(METER_BgmVolume, 0.0f, VOLUME_EASE_SECONDS); break;
    case TEXT_BgmHigh: config.bgmVolume = moveMeter(METER_BgmVolume, 1.0f, VOLUME_EASE_SECONDS); break;
    case METER_BgmVolume: config.bgmVolume = updateMeter(ctrlId); break;
    case TEXT_SeLow: config.seVolume = moveMeter(METER_SeVolume, 0.0f, VOLUME_EASE_SECONDS); break;
    case TEXT_SeHigh: config.seVolume = moveMeter(METER_SeVolume, 1.0f, VOLUME_EASE_SECONDS); break;
    case METER_SeVolume: config.seVolume = updateMeter(ctrlId); break;
    default:
        takeRadio(config.waterQuality, aCtrlWaterQuality, ctrlId);
        takeRadio(config.shadowQuality, aCtrlShadowQuality, ctrlId);
        takeRadio(config.inputType, aCtrlTouchInputType, ctrlId);
    }
    return config;
}

float CWinConfig::moveMeter(uint32_t meterId, float value, float seconds) const {
    if (auto* meter = find<CWinCtrlMeter>(meterId)) meter->setMeter(0, value, seconds);
    // Returns the target, not the meter's reading, so the volume is set at once while the meter
    // may still be easing towards it.
    return value;
}

float CWinConfig::updateMeter(uint32_t meterId) const {
    const auto* meter = find<CWinCtrlMeter>(meterId);
    const CStick* stick = CWindowMgr::Instance()->stick();
    // With no stick to give a touch position, the meter's own reading is used.
    if (!stick) return meter->meter(0);
    const float along = getTouchPos(stick->screenPos()).x - meter->absPosition().x;
    // A touch 50 pixels along a meter 200 wide gives 0.25; one beyond either end is held to 0 or
    // 1.
    return moveMeter(meterId, engine::clamp01(along / meter->width()), 0.0f);
}

void CWinConfig::apply(const t_Config& config) {
    if (config == m_savedata->config()) return;
    m_savedata->setConfig(config);
    m_savedata->update();
}

bool CWinConfig::isChanged() const {
    return m_savedata->config() != m_oldconfig;
}

bool CWinConfig::dlCancel(e_MessageBoxKind eKind, int) {
    // Yes restores the copy, so onClose finds no change and doesn't save. After No the changes
    // stand, and onClose saves them.
    if (eKind == e_MessageBoxKind::Yes) apply(m_oldconfig);
    if (!isClose()) close(0);
    return true;
}

bool CWinConfig::onClose(int) {
    // Compares with the state at opening, so a setting changed and then set back by hand causes no
    // save.
    if (isChanged()) m_savedata->save();
    return true;
}

}  // namespace brisel
