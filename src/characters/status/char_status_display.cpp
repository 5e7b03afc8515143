#include "characters/status/char_status.h"
#include "items/catalogue/item_src_data_one.h"
#include "ui/ctrl_base.h"

namespace brisel {
namespace {

constexpr float STATUS_ROW_HEIGHT = 30.0f;
/// A column's icon is this far from the list's identifier, and its number one further.
constexpr uint32_t FIRST_COLUMN = 10;
constexpr uint32_t SECOND_COLUMN = 20;

void fillColumn(const CWinContents& row, uint32_t idIcon, const CCharStatus::t_StatusValue& value) {
    if (CWinCtrlBase* icon = row.find(idIcon)) icon->setPartId(CItemSrcDataOne::attributeIconKey(value.attr));
    row.setCtrlCaption(idIcon + 1, std::to_string(value.value));
}

/// Without a value the column is hidden. Rows are kept when the list is filled again, so a column hidden for a
/// shorter list is shown again once it has a value, or the value would be missing.
void showSecondColumn(const CWinContents& row, uint32_t idIcon, const CCharStatus::t_StatusValue* value) {
    row.setCtrlHide(idIcon, !value);
    row.setCtrlHide(idIcon + 1, !value);
    if (value) fillColumn(row, idIcon, *value);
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
        const t_StatusValue* first = valueAt(index * columns);
        // A list that cannot make rows keeps the ones it had, perhaps more than there are values.
        if (!first) break;
        fillColumn(row, idBase + FIRST_COLUMN, *first);
        if (twocol) showSecondColumn(row, idBase + SECOND_COLUMN, valueAt(index * columns + 1));
    }
    return list->position().y + STATUS_ROW_HEIGHT * static_cast<float>(list->count());
}

}  // namespace brisel
