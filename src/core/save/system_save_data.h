#pragma once

#include <string>

#include "core/input/input.h"

namespace brisel {

class CReadVariable;

/// The device's settings.
struct t_Config {
    float bgmVolume = 0.5f;
    float seVolume = 0.5f;
    int shadowQuality = 1;  ///< 0 off, 1 low, 2 medium, 3 high
    int waterQuality = 0;   ///< 0 simple, 1 reflective, 2 refractive
    bool miniMap = true;
    CInput::e_Type inputType = CInput::e_Type::RelativeStart;

    void initialize() { *this = {}; }
    bool operator==(const t_Config&) const = default;
};

/// Keeps the settings in a small plain file of their own, so that they outlast a new game.
class CSystemSaveData {
public:
    explicit CSystemSaveData(std::string path) : m_path(std::move(path)) {}

    bool exist() const;
    /// Reads the file and applies the settings; false when there is no file.
    bool load();
    /// False, with the reason in the log, when the file cannot be written.
    bool save() const;
    /// Applies the settings to drawing, touch and sound.
    void update();

    const t_Config& config() const { return m_config; }
    /// Takes effect at the next `update`.
    void setConfig(const t_Config& config) { m_config = config; }
    bool miniMap() const { return m_config.miniMap; }
    void setMiniMap(bool shown) { m_config.miniMap = shown; }

private:
    void readChunk(CReadVariable& reader);

    t_Config m_config;
    std::string m_path;
};

}  // namespace brisel
