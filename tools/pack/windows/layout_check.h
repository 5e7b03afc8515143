#pragma once

#include <map>
#include <set>

#include "pack/frame/packer.h"
#include "pack/windows/layout_compiler.h"

namespace pack {

/// Holds layouts against the sheets, messages and fonts as they have been packed.
class LayoutCheck {
public:
    explicit LayoutCheck(Packer& packer);

    /// Reports each part, message, font and glyph that is missing.
    void check(const CompiledLayout& layout) const;

private:
    void checkPicture(const CompiledLayout::Picture& picture) const;
    void checkCaption(const CompiledLayout::Caption& caption) const;

    Packer& m_packer;
    std::map<uint32_t, std::string> m_messages;
    std::map<uint32_t, std::set<char16_t>> m_glyphs;  ///< by font
};

}  // namespace pack
