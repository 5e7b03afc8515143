/*
 * Chooses the language package and loads its sheets into a table by type. getAssetBundleIds
 * settles the language, initialize passes the package's files to load, and load then calls the
 * virtual initialize() so that a derived class can renew what it took from the table.
 */
#include "ui/messages/message_data_sheet_mgr.h"

#include "core/config/brisel_config.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "ui/messages/message_data.h"

namespace brisel {

std::vector<uint32_t> CMessageDataSheetMgr::getAssetBundleIds() const {
    m_language = BriselConfigBase::language();
    const CAssetBundleMgr* packages = CAssetBundleMgr::Instance();
    if (!packages || !packages->isExist(t_MessageData::packageOf(m_language))) {
        log::error("this locale is not implemented:{}", nameOf(m_language));
        // English is requested without a check that its package exists.
        m_language = e_Language::English;
    }
    return {t_MessageData::packageOf(m_language)};
}

bool CMessageDataSheetMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    // A missing package is not a failure: start-up goes on with the sheets as they are.
    if (aAB.empty() || !aAB.front()) return true;
    for (const CSerializableScript& file : aAB.front()->scripts("this object is not CSrializableScript."))
        load(file.m_buffer);
    return true;
}

bool CMessageDataSheetMgr::load(std::span<const uint8_t> buffer) {
    t_MessageData data;
    const bool isComplete = data.read(buffer);
    // Assigning to an existing entry keeps its address, so pointers from find stay valid.
    for (const t_MessageDataSheet& sheet : data.m_aSheet)
        m_dicMessageDataSheet.insert_or_assign(sheet.m_type, CMessageDataSheet(sheet));
    initialize();
    return isComplete;
}

CMessageDataSheet* CMessageDataSheetMgr::find(uint32_t type) {
    const auto found = m_dicMessageDataSheet.find(type);
    return found == m_dicMessageDataSheet.end() ? nullptr : &found->second;
}

}  // namespace brisel
