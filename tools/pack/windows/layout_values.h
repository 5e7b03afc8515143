#pragma once

#include "core/maths/anchor.h"
#include "core/maths/ratio_pair.h"
#include "core/maths/win_color.h"
#include "layoutgen/layout_source.h"
#include "pack/frame/names.h"
#include "ui/layout/win_style.h"

/// The ways in which a layout writes its values. Each throws `layout::Error` for anything else.
namespace pack::layout_values {

brisel::RatioPair lengths(const layout::Value& x, const layout::Value& y);
/// `[x, y]`.
brisel::RatioPair lengths(const layout::Value& pair);
brisel::WinColor color(const layout::Value& value, const Names& names);
brisel::e_Anchor anchor(const layout::Value& value);
/// A five-character name or an identifier.
uint32_t code(const layout::Value& value);
brisel::e_WinStyle windowFlag(const layout::Value& value);
brisel::e_WinCtrlStyle controlFlag(const layout::Value& value);
brisel::e_WinCtrlStyle textAlign(const layout::Value& value);
brisel::e_WinCtrlStyle textStyle(const layout::Value& value);

}  // namespace pack::layout_values
