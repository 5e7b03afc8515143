#pragma once

#include <functional>
#include <optional>

#include "ui/text/rich_text.h"

namespace brisel {

enum class e_LineBreaking { Anywhere, AtSpaces, Japanese };

/// What the layout of a rich text depends on besides the text.
struct t_RichTextSetup {
    CWinCtrlBase* ctrl = nullptr;
    t_RichLook look;
    float maxWidth = CWinTextOne::UNLIMITED_WIDTH;
    e_LineBreaking breaking = e_LineBreaking::AtSpaces;
    /// Gives no font for a kind that does not exist.
    std::function<t_RichFont(uint32_t fontKind)> findFont;
};

/// Reads the control codes and breaks the lines. Nothing, with errors in the log, when a code cannot be carried out.
std::optional<std::vector<CRichTextLine>> layOutRichText(std::string_view text, const t_RichTextSetup& setup);

}  // namespace brisel
