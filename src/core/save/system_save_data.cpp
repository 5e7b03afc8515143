/*
 * Stores the settings as chunks, each a tag followed by one value, and applies them to rendering,
 * input and sound. `load` goes by the tag, so chunks may come in any order and a missing one
 * leaves its setting as it was. `update` then corrects values outside their range and passes the
 * settings on; it must also run after `m_config` is changed elsewhere, or the change has no
 * effect.
 */
#include "core/save/system_save_data.h"

#include "core/records/record.h"
#include "core/system/main_system_base.h"
#include "engine/platform/files.h"
#include "engine/render/light.h"
#include "resources/sound/sound_effect_mgr.h"

namespace brisel {
namespace {

// These tags are the file format: renaming one makes the setting in existing files unknown.
constexpr FiveCC chkBgmVolume("BgmVl");
constexpr FiveCC chkSeVolume("SeVol");
constexpr FiveCC chkWaterQuality("Water");
constexpr FiveCC chkShadowQuality("Shadw");
constexpr FiveCC chkMiniMap("mmap");
constexpr FiveCC chkTouchInput("tinpt");

struct ShadowSetting {
    engine::ShadowQuality quality;
    float distance;
};

// Indexed by the stored shadow setting, so the order must stay. The last two rows share a distance
// and differ only in quality.
constexpr ShadowSetting SHADOW_SETTINGS[] = {{engine::ShadowQuality::Off, 0.0f},
                                             {engine::ShadowQuality::Low, 32.0f},
                                             {engine::ShadowQuality::Medium, 64.0f},
                                             {engine::ShadowQuality::High, 64.0f}};

/// Music at its full setting is half as loud as the effects.
constexpr float MUSIC_SHARE = 0.5f;

}  // namespace

bool CSystemSaveData::exist() const {
    return engine::fileExists(m_path);
}

bool CSystemSaveData::load() {
    auto bytes = engine::readFile(m_path);
    if (!bytes) return false;
    CReadVariable reader(std::move(*bytes));
    // The result is not looked at: if the data breaks off, the chunks read so far remain in
    // `m_config` and are still applied.
    readGuarded([&] {
        while (reader.remaining() > 0) readChunk(reader);
        return true;
    });
    update();
    return true;
}

void CSystemSaveData::readChunk(CReadVariable& reader) {
    // Each value must be read at the width `save` puts it, or the next tag would be taken from the
    // middle of a value.
    switch (const uint32_t tag = reader.getU32()) {
    case chkBgmVolume: m_config.bgmVolume = reader.getFloat(); break;
    case chkSeVolume: m_config.seVolume = reader.getFloat(); break;
    case chkWaterQuality: m_config.waterQuality = reader.getS32(); break;
    case chkShadowQuality: m_config.shadowQuality = reader.getS32(); break;
    case chkMiniMap: m_config.miniMap = reader.getBool(); break;
    case chkTouchInput: m_config.inputType = static_cast<CInput::e_Type>(reader.getS8()); break;
    // An unknown tag is taken to have a four-byte value, which is skipped.
    default: log::error("this chunk is illegal:{}", tag); reader.getU32();
    }
}

bool CSystemSaveData::save() const {
    CWriteVariable writer(512);
    // The type of the argument decides how the value is written, so changing a member's type in
    // `m_config` changes the file too.
    const auto putChunk = [&](FiveCC tag, auto value) {
        writer.put(tag);
        writer.put(value);
    };
    putChunk(chkBgmVolume, m_config.bgmVolume);
    putChunk(chkSeVolume, m_config.seVolume);
    putChunk(chkWaterQuality, m_config.waterQuality);
    putChunk(chkShadowQuality, m_config.shadowQuality);
    putChunk(chkMiniMap, m_config.miniMap);
    putChunk(chkTouchInput, m_config.inputType);

    const auto problem = engine::writeFile(m_path, writer.copybuffer());
    if (problem) log::error("can't save the settings:{}", *problem);
    return !problem;
}

void CSystemSaveData::update() {
    // A reference, so the correction stays in `m_config` and goes into the next save.
    int& water = m_config.waterQuality;
    if (water < 0 || water > static_cast<int>(engine::WaterMode::Refractive)) water = 0;
    CMainSystemBase::setWatermode(static_cast<engine::WaterMode>(water));

    int& shadows = m_config.shadowQuality;
    if (shadows < 0 || shadows >= std::ssize(SHADOW_SETTINGS)) shadows = 0;
    engine::lighting().shadows = SHADOW_SETTINGS[shadows].quality;
    // With shadows off, the distance stays as it was.
    if (shadows != 0) engine::lighting().shadowDistance = SHADOW_SETTINGS[shadows].distance;

    if (auto* input = CInput::Instance()) input->setType(m_config.inputType);
    if (auto* sound = CSoundEffectMgr::Instance()) {
        // A setting of 0.8 plays at 0.4; `m_config` keeps the 0.8.
        sound->setVolumeBGM(m_config.bgmVolume * MUSIC_SHARE);
        sound->setVolumeSE(m_config.seVolume);
    }
}

}  // namespace brisel
