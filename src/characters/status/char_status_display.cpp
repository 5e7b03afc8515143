#include "characters/status/char_status.h"
#include "items/catalogue/item_src_data_one.h"
#include "ui/ctrl_base.h"

namespace brisel {
namespace {

constexpr float STATUS_ROW_HEIGHT = 30.0f;
/// A column's icon is this far from the list's identifier, and its number one further.
constexpr uint32_t FIRST_COLUMN = 10;
constexpr uint32_t SECOND_COLUMN = 20;

/// Without a value the column is hidden.
void showColumn(const CWinContents& row, uint32_t idIcon, const CCharStatus::t_StatusValue* value) {
    const uint32_t idNumber = idIcon + 1;
    row.setCtrlHide(idIcon, !value);
    row.setCtrlHide(idNumber, !value);
    if (!value) return;
    if (CWinCtrlBase* icon = row.find(idIcon)) icon->setPartId(CItemSrcDataOne::attributeIconKey(value->attr));
    row.setCtrlCaption(idNumber, std::to_string(value->value));
}

}  // namespace

float CCharStatus::setStatusValueToWinContents(CWinContents& contents, uint32_t idBase, bool twocol,
                                               std::span<const t_StatusValue> aValue) {
    CWinCtrlBase* list = contents.find(idBase);
    if (!list) return 0.0f;
    const size_t columns = twocol ? 2 : 1;
    const auto valueAt = [&](size_t index) { return index < aValue.size() ? &aValue[index] : nullptr; };
    list->setHide(false);
    list->resize(static_cast<int>((aValue.size() + columns - 1) / columns));
    for (int index = 0; index < list->count(); ++index) {
        const CWinContents& row = *list->getContentsFromIndex(index);
        showColumn(row, idBase + FIRST_COLUMN, valueAt(index * columns));
        if (twocol) showColumn(row, idBase + SECOND_COLUMN, valueAt(index * columns + 1));
    }
    return list->position().y + STATUS_ROW_HEIGHT * static_cast<float>(list->count());
}

}  // namespace brisel
