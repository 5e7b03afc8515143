#pragma once

#include "core/config/language.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "ui/messages/message_data_sheet.h"

namespace brisel {

/// Loads the message sheets of the player's language, or else the English ones.
class CMessageDataSheetMgr : public IManager, public Singleton<CMessageDataSheetMgr> {
public:
    CMessageDataSheetMgr() { becomeInstance("already exist instance"); }

    std::vector<uint32_t> getAssetBundleIds() const override;
    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    /// The sheets stay.
    void release() override { resignInstance(); }
    /// Runs after every file.
    virtual bool initialize() { return true; }

    /// Takes a file's sheets in place of earlier ones of their types. Of a damaged file, only the complete ones.
    bool load(std::span<const uint8_t> buffer);
    /// Null for a type that no file held. A sheet keeps its address when it is replaced.
    CMessageDataSheet* find(uint32_t type);
    e_Language language() const { return m_language; }

private:
    std::unordered_map<uint32_t, CMessageDataSheet> m_dicMessageDataSheet;
    mutable e_Language m_language = e_Language::English;  ///< settled when the package is chosen
};

}  // namespace brisel
