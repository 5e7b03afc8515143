/*
 * Defines the style words of windows and controls, each packing single flags and small multi-bit
 * fields into 32 bits. A field is read by masking it and comparing or shifting the result; testing
 * one bit of it can match several values. The operators at the end combine words of the same type
 * only, since equal names have different bits: HIDE is 0x40000 for a window and 0x1000 for a
 * control.
 */
#pragma once

#include <concepts>
#include <cstdint>

namespace brisel {

/// The style word of a window.
enum class e_WinStyle : uint32_t {
    // The names worth 0 are defaults, not flags: testing them with & never succeeds, so compare
    // the masked field with them instead.
    NONE = 0,
    NORMAL = 0,
    FRAME = 0,
    ANCHOR_DEFAULT = 0,
    ANCHOR_LEFTTOP = 1,
    ANCHOR_LEFT = 2,
    ANCHOR_LEFTBOTTOM = 3,
    ANCHOR_TOP = 4,
    ANCHOR_CENTER = 5,
    ANCHOR_BOTTOM = 6,
    ANCHOR_RIGHTTOP = 7,
    ANCHOR_RIGHT = 8,
    ANCHOR_RIGHTBOTTOM = 9,
    ANCHOR_MASK = 0xF,
    TOP = 0x40,      ///< above normal windows
    POPUP = 0x80,    ///< closed by a touch outside it
    // This value has the bits of both TOP and POPUP, so a window's level must be compared under
    // PRIORITY_MASK.
    TOPMOST = 0xC0,  ///< swallows touches outside it
    PRIORITY_MASK = 0xC0,
    NOECLIPSE = 0x100,  ///< leaves the windows below it usable
    NOCLOSE = 0x200,
    NOMINIMIZATION = 0x400,
    NOHELP = 0x800,
    NOTITLEBAR = 0x1000,
    NOFRAME = 0x2000,
    FRAME_MASK = 0x6000,
    DISABLE = 0x8000,
    DISABLE_FLAG = 0x8000,
    DRAG = 0x10000,
    NOACTIVE = 0x20000,
    HIDE = 0x40000,
    NOBRINGTOTOP = 0x80000,
    OPENBOTTOM = 0x100000,
};

/// The style word of a control.
enum class e_WinCtrlStyle : uint32_t {
    NONE = 0,
    ANCHOR_DEFAULT = 0,
    ANCHOR_LEFTTOP = 1,
    ANCHOR_LEFTCENTER = 2,
    ANCHOR_LEFTBOTTOM = 3,
    ANCHOR_TOP = 4,
    ANCHOR_CENTER = 5,
    ANCHOR_BOTTOM = 6,
    ANCHOR_RIGHTTOP = 7,
    ANCHOR_RIGHTCENTER = 8,
    ANCHOR_RIGHTBOTTOM = 9,
    ANCHOR_MASK = 0xF,
    BASE_DEFAULT = 0,
    // The BASE values are the ANCHOR values moved up by four bits: BASE_CENTER 0x50 shifted down
    // by BASE_ANCHOR_SHIFT is 5, the same as ANCHOR_CENTER.
    BASE_LEFTTOP = 0x10,
    BASE_LEFTCENTER = 0x20,
    BASE_LEFTBOTTOM = 0x30,
    BASE_TOP = 0x40,
    BASE_CENTER = 0x50,
    BASE_BOTTOM = 0x60,
    BASE_RIGHTTOP = 0x70,
    BASE_RIGHTCENTER = 0x80,
    BASE_RIGHTBOTTOM = 0x90,
    BASE_MASK = 0xF0,
    TEXT_NONE = 0,
    TEXT_LEFT = 0x100,
    TEXT_CENTER = 0x200,
    TEXT_RIGHT = 0x300,
    TEXT_ALIGN_MASK = 0x300,
    TEXT_NORMAL = 0,
    TEXT_BOLD = 0x400,
    TEXT_DENT = 0x800,
    TEXT_SHADOW = 0xC00,
    TEXT_STYLE_MASK = 0xC00,
    HIDE = 0x1000,
    DRAG = 0x2000,
    DISABLE = 0x4000,
    NOHIT = 0x8000,
    EDIT_BLIND = 0x10000,
    EDIT_TYPE_ALL = 0,
    EDIT_TYPE_ASCIICAPABLE = 0x20000,
    EDIT_TYPE_NUMBERANDPUNCTUATION = 0x40000,
    EDIT_TYPE_URL = 0x60000,
    EDIT_TYPE_NUMBERPAD = 0x80000,
    EDIT_TYPE_PHONEPAD = 0xA0000,
    EDIT_TYPE_NAMEPHONEPAD = 0xC0000,
    EDIT_TYPE_EMAILADDRESS = 0xE0000,
    EDIT_TYPE_MASK = 0xE0000,
    NOBOUNCES = 0x400000,
    HIT = 0x800000,  ///< wins over NOHIT
    ITEM_STACK_V = 0,
    ITEM_STACK_H = 0x1000000,
    SCROLL_UNLOCK = 0,
    SCROLL_LOCK = 0x2000000,  ///< a swipe goes to the window's onDrag instead of scrolling
    SCROLLBAR_DISPLAY_NORMAL = 0,
    SCROLLBAR_DISPLAY_SCROLLABLE = 0x4000000,
    SCROLLBAR_DISPLAY_ALWAYS = 0x8000000,
    // Two bits form one choice, so clear the field before setting another value; SCROLLABLE and
    // ALWAYS together give 0xC000000, which has no name.
    SCROLLBAR_DISPLAY_MASK = 0xC000000,
    SCROLL_LOOP = 0x10000000,
    TEXT_NOHYPHENATION = 0x20000000,
    TEXT_AUTOSCALE = 0x40000000,
};

/// Where the fields of a control's style word begin.
constexpr int BASE_ANCHOR_SHIFT = 4;
constexpr int TEXT_ALIGN_SHIFT = 8;
constexpr int TEXT_STYLE_SHIFT = 10;
// EDIT_TYPE_NUMBERPAD, 0x80000, shifted down by 17 gives 4.
constexpr int EDIT_TYPE_SHIFT = 17;

template <class T>
concept StyleWord = std::same_as<T, e_WinStyle> || std::same_as<T, e_WinCtrlStyle>;

template <StyleWord T>
constexpr T operator|(T a, T b) {
    return static_cast<T>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

template <StyleWord T>
constexpr T operator&(T a, T b) {
    return static_cast<T>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

template <StyleWord T>
constexpr T operator~(T a) {
    // Flips all 32 bits, so the result serves as a mask for &, as in style & ~HIDE, rather than as
    // a style of its own.
    return static_cast<T>(~static_cast<uint32_t>(a));
}

}  // namespace brisel
