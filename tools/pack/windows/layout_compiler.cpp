/*
 * Compiles one window into a binary blob of property chunks, and lists the pictures and captions
 * that the layout expects to find in other packages. The window's own chunks come first in the
 * blob, followed by a header and the chunks of each control in turn. Each of these has its own
 * ChunkWriter, which holds the chunks back until they have been counted and refuses keys that
 * nobody has taken. The window has to be compiled before its controls, because it sets the
 * texture, font and built-in state that they fall back on.
 */
#include "pack/windows/layout_compiler.h"

#include <set>

#include "core/config/brisel_config.h"
#include "pack/windows/layout_values.h"
#include "ui/ctrl_base.h"
#include "ui/win_factory.h"

namespace pack {
namespace {

using brisel::e_WinCtrlKind;
using brisel::e_WinProperty;
using brisel::RatioPair;
namespace values = layout_values;

constexpr int WINDOW_SLOTS = 4;
// Both limits are inclusive: 65535 bytes and 255 identifiers pass, and one more fails.
constexpr size_t MAX_BLOB_BYTES = 0xFFFF;
constexpr size_t MAX_LISTED_IDS = 0xFF;

/// Writes the chunks of one window or control, and notices keys that nothing has asked for.
class ChunkWriter {
public:
    // The second argument names keys that are dealt with outside this writer. They count as used
    // from the start, so appendTo does not refuse them.
    ChunkWriter(const layout::Properties& properties, std::set<std::string> handledElsewhere)
        : m_properties(properties), m_usedKeys(std::move(handledElsewhere)) {}

    // Returns null for a key that the layout lacks. Asking marks the key as known even if its
    // value is then ignored, so a key that is supported has to be asked for on every path that
    // leads to appendTo.
    const layout::Value* take(const std::string& key) {
        m_usedKeys.insert(key);
        return m_properties.find(key);
    }
    // Slot 0 uses the bare key and the others a numbered one: "color" for slot 0, "2.color" for
    // slot 2.
    const layout::Value* take(int slot, const std::string& key) {
        return take(slot == 0 ? key : std::to_string(slot) + "." + key);
    }

    template <class... Values>
    void put(e_WinProperty property, const Values&... chunkValues) {
        // A chunk is the code of its property followed by the values, in the order of the
        // arguments, which the comma fold keeps. The count goes up once for a chunk, however many
        // values it has.
        m_writer.put(brisel::WinPropertyChunk::codeOf(property));
        (putValue(chunkValues), ...);
        ++m_count;
    }
    // This and putInteger write no chunk for a missing value, so optional keys can be passed
    // straight from take.
    void putLengths(e_WinProperty property, const layout::Value* value) {
        if (value) put(property, values::lengths(*value));
    }
    void putInteger(e_WinProperty property, const layout::Value* value) {
        if (value) put(property, value->integer());
    }
    // An empty list leaves the chunk out altogether.
    void putIds(e_WinProperty property, const std::vector<uint32_t>& ids) {
        if (ids.size() > MAX_LISTED_IDS) m_properties.origin.fail("names too many controls");
        if (!ids.empty()) put(property, brisel::t_WinPropertyArray{.m_aValue = ids});
    }

    uint32_t count() const { return m_count; }
    // Has to come after the last take, since a key that is asked for later would already have been
    // refused as unknown. Nothing reaches the blob when a key is refused.
    void appendTo(brisel::CWriteVariable& blob) const {
        for (const auto& [key, value] : m_properties.values) {
            if (!m_usedKeys.contains(key)) value.fail("unknown key");
        }
        blob.putBinary(m_writer.copybuffer());
    }

private:
    // Records write themselves and plain values go straight to the writer. Colours and pairs match
    // the overloads below instead, which are preferred to the template for their exact types.
    template <class T>
    void putValue(const T& value) {
        if constexpr (brisel::ISerializable<T>) {
            value.write(m_writer);
        } else {
            m_writer.put(value);
        }
    }
    void putValue(brisel::WinColor color) { m_writer.put(color.packed()); }
    // The horizontal length goes first, then the vertical one.
    void putValue(const RatioPair& pair) {
        m_writer.put(pair.x);
        m_writer.put(pair.y);
    }

    // Only a reference, and take hands out pointers into it, so the layout has to outlive the
    // writer.
    const layout::Properties& m_properties;
    std::set<std::string> m_usedKeys;
    brisel::CWriteVariable m_writer;
    uint32_t m_count = 0;
};

// Good for a single compile(), because the blob is never emptied and the result is moved out at
// the end.
class LayoutCompiler {
public:
    LayoutCompiler(const layout::Window& window, const Names& names) : m_window(window), m_names(names) {}

    CompiledLayout compile() {
        m_result.name = m_window.name;
        m_result.data.m_mId = m_window.id;
        m_result.data.m_ctrlNum = static_cast<uint32_t>(m_window.controls.size());
        compileWindow();
        for (const layout::Control& control : m_window.controls) compileControl(control);
        m_result.data.m_aData = m_blob.copybuffer();
        // The blob holds the window and all its controls, so its size is known only here.
        if (m_result.data.m_aData.size() > MAX_BLOB_BYTES) m_window.properties.origin.fail("has too many controls");
        // The move is needed because a member, unlike a local, would otherwise be copied.
        return std::move(m_result);
    }

private:
    void compileWindow() {
        ChunkWriter chunks(m_window.properties, {"class", "id", "base", "baseHeader", "constants", "controls"});
        // Read before any caption, since putCaption refuses messages in a built-in window, for the
        // window and its controls alike.
        if (const layout::Value* builtIn = chunks.take("builtin")) m_result.isBuiltIn = builtIn->boolean();
        // Only sets the texture that parts without one are checked against. The chunk itself is
        // written by slot 0 below, which takes the same key again. In the same way, putCaption
        // writes the font.
        if (const layout::Value* texture = chunks.take("texture")) m_texture = texture->id();
        if (const layout::Value* font = chunks.take("font")) m_font = values::code(*font);

        auto style = brisel::e_WinStyle::NONE;
        // The anchor's number becomes the starting value of the style, and the flags are added to
        // it.
        if (const layout::Value* anchor = chunks.take("anchor")) style = brisel::e_WinStyle(values::anchor(*anchor));
        for (const layout::Value& flag : m_window.properties.flags) style = style | values::windowFlag(flag);
        chunks.put(e_WinProperty::ID, m_window.id);
        chunks.put(e_WinProperty::STYLE, style);
        chunks.putLengths(e_WinProperty::SIZE, chunks.take("size"));
        chunks.putLengths(e_WinProperty::POSITION, chunks.take("pos"));
        chunks.putLengths(e_WinProperty::CLOSE_POSITION, chunks.take("closePos"));
        chunks.putInteger(e_WinProperty::PRIORITY, chunks.take("priority"));
        putArea(chunks, e_WinProperty::SCREEN, chunks.take("screen"));
        putArea(chunks, e_WinProperty::SAFEAREA, chunks.take("safeArea"));
        if (const layout::Value* scale = chunks.take("closeScale")) {
            const std::vector<layout::Value> v = scale->items(4);
            chunks.put(e_WinProperty::CLOSE_SCALE, v[0].number(), v[1].number(), v[2].number(), v[3].number());
        }
        if (const layout::Value* depths = chunks.take("depths")) {
            // Each entry maps a texture to its depth and becomes a chunk of its own, so this
            // property can occur several times in one window.
            for (const layout::Value& depth : depths->entries()) {
                // The key is wrapped as a value so that it is read as an identifier in the same
                // way as the depth, with its own place for errors.
                const layout::Value texture(YAML::Node(depth.key), depth.file, depth.key);
                chunks.put(e_WinProperty::TEXTURE_ZOFFSET, texture.id(), depth.id());
            }
        }
        for (int slot = 0; slot < WINDOW_SLOTS; ++slot) putSlot(chunks, slot, false);
        putCaption(chunks);
        m_result.data.m_propertyNum = chunks.count();
        chunks.appendTo(m_blob);
    }

    // Takes four lengths, x and y of a first pair and then of a second. A bare "%" is a share of
    // the width in the first and third, and of the height in the second and fourth.
    static void putArea(ChunkWriter& chunks, e_WinProperty property, const layout::Value* area) {
        if (!area) return;
        const std::vector<layout::Value> v = area->items(4);
        chunks.put(property, values::lengths(v[0], v[1]), values::lengths(v[2], v[3]));
    }

    void compileControl(const layout::Control& control) {
        const e_WinCtrlKind kind = brisel::kindFromName(control.kind);
        // Checked before anything is written, so the blob never gets a header of an unknown kind.
        if (!brisel::CWinFactory::hasClass(kind)) control.properties.origin.fail("there is no such kind of control");
        // Of these keys, the identifier, contents and group are written below from the control's
        // own fields; the others are accepted without a chunk.
        ChunkWriter chunks(control.properties, {"id", "contents", "group", "scrollbar", "repeat", "step", "columns"});
        chunks.put(e_WinProperty::ID, control.id);
        chunks.put(e_WinProperty::STYLE, controlStyle(chunks, control));
        putPlacement(chunks, control);

        const bool isCameraView = kind == e_WinCtrlKind::RENDER || kind == e_WinCtrlKind::RENDERICON;
        for (int slot = 0; slot < brisel::CWinCtrlBase::nTexture; ++slot) putSlot(chunks, slot, isCameraView);
        // Starts at slot 1 because the bare "size" is that of the control itself, which
        // putPlacement takes. The first property is that of slot 1, hence the slot less one:
        // "1.size" goes to TEXTURE_SIZE1.
        for (int slot = 1; slot < brisel::CWinCtrlBase::nTexture; ++slot) {
            chunks.putLengths(nthProperty(e_WinProperty::TEXTURE_SIZE1, slot - 1), chunks.take(slot, "size"));
        }
        putCaption(chunks);
        chunks.putInteger(e_WinProperty::LINE_SPACE, chunks.take("lineSpace"));
        chunks.putInteger(e_WinProperty::LINE_FEED_OFFSET, chunks.take("lineFeedOffset"));
        if (const layout::Value* sound = chunks.take("sound")) chunks.put(e_WinProperty::SE_ID, sound->id());
        if (const layout::Value* edit = chunks.take("edit")) {
            chunks.put(e_WinProperty::EDIT, edit->items(2)[0].integer(), edit->items(2)[1].integer());
        }
        chunks.putIds(e_WinProperty::CONTENTS, control.contents);
        chunks.putIds(e_WinProperty::GROUP, control.group);

        // The header holds the number of chunks, so it has to wait for the last put, yet must be
        // in the blob before the chunks are appended.
        brisel::t_WinCtrlData{.m_kind = kind, .m_propertyNum = chunks.count()}.write(m_blob);
        chunks.appendTo(m_blob);
    }

    static brisel::e_WinCtrlStyle controlStyle(ChunkWriter& chunks, const layout::Control& control) {
        auto style = brisel::e_WinCtrlStyle::NONE;
        const auto addAnchor = [&](const std::string& key, int shift) {
            const layout::Value* anchor = chunks.take(key);
            // The pivot uses the same nine names as the anchor. Its number is shifted up so that
            // one style can hold both.
            if (anchor) style = style | brisel::e_WinCtrlStyle(static_cast<int>(values::anchor(*anchor)) << shift);
        };
        addAnchor("anchor", 0);
        addAnchor("pivot", brisel::BASE_ANCHOR_SHIFT);
        if (const layout::Value* align = chunks.take("align")) style = style | values::textAlign(*align);
        if (const layout::Value* look = chunks.take("textStyle")) style = style | values::textStyle(*look);
        for (const layout::Value& flag : control.properties.flags) style = style | values::controlFlag(flag);
        return style;
    }

    static void putPlacement(ChunkWriter& chunks, const layout::Control& control) {
        // The shift goes to the pixels alone and leaves the shares as they are. With a shift of 20
        // and 30, a position of ["50%", "10"] gives x = (20, 0.5, 0) and y = (40, 0, 0).
        const auto shifted = [&control](const layout::Value* value) {
            RatioPair pair = value ? values::lengths(*value) : RatioPair{};
            pair.x.x += control.shiftX;
            pair.y.x += control.shiftY;
            return pair;
        };
        // Written even without a "pos", because the shift alone may move the control. The second
        // position is shifted too, but only if the layout gives one.
        chunks.put(e_WinProperty::POSITION, shifted(chunks.take("pos")));
        if (const layout::Value* end = chunks.take("pos2")) chunks.put(e_WinProperty::POSITION2, shifted(end));
        chunks.putLengths(e_WinProperty::SIZE, chunks.take("size"));
        if (const layout::Value* wrap = chunks.take("wrap")) {
            // A wrap is a single length along the width. It is passed for both axes only to fit
            // lengths, and the vertical result is dropped, so y keeps its default.
            chunks.put(e_WinProperty::CONTENTS_SIZE, RatioPair{.x = values::lengths(*wrap, *wrap).x});
        }
        chunks.putLengths(e_WinProperty::CONTENTS_SIZE, chunks.take("contentsSize"));
        const layout::Value* priority = chunks.take("priority");
        // Without a priority of its own, a control gets its order in the layout.
        chunks.put(e_WinProperty::PRIORITY, priority ? priority->integer() : control.order);
    }

    /// In a camera's view, a texture without a part names a render target rather than a package.
    void putSlot(ChunkWriter& chunks, int slot, bool isCameraView) {
        if (const layout::Value* color = chunks.take(slot, "color")) {
            chunks.put(nthProperty(e_WinProperty::COLOR0, slot), values::color(*color, m_names));
        }
        chunks.putLengths(nthProperty(e_WinProperty::TEXTURE_OFFSET0, slot), chunks.take(slot, "offset"));

        const layout::Value* texture = chunks.take(slot, "texture");
        const layout::Value* part = chunks.take(slot, "part");
        // A colour or an offset alone is complete without a texture chunk.
        if (!texture && !part) return;
        // The part "none" is not the same as no part. Texture T alone writes (T, 0), T with "none"
        // writes (T, CHUNK_NO_PART), and part "icon_" alone writes 0 and the code of the part.
        const bool isCleared = part && part->text() == "none";
        const uint32_t textureId = texture ? texture->id() : 0;
        const uint32_t partId = part && !isCleared ? values::code(*part) : 0;
        chunks.put(nthProperty(e_WinProperty::TEX_ID0, slot), textureId, isCleared ? brisel::CHUNK_NO_PART : partId);
        if (partId != 0) {
            // The chunk keeps 0 for a texture that is not named, but the check needs a real one
            // and gets the window's.
            m_result.pictures.push_back({*part, texture ? textureId : m_texture, partId});
        } else if (texture && !isCameraView) {
            m_result.pictures.push_back({*texture, textureId, 0});
        }
    }

    void putCaption(ChunkWriter& chunks) {
        // A copy, so a font named by one control does not carry over to the next.
        uint32_t font = m_font;
        if (const layout::Value* named = chunks.take("font")) {
            font = values::code(*named);
            chunks.put(e_WinProperty::FONT_KIND, font);
            // Listed without any text, so that the font is checked even if no caption follows.
            m_result.captions.push_back({*named, font, 0, ""});
        }
        if (const layout::Value* message = chunks.take("caption")) {
            if (m_result.isBuiltIn) message->fail("a built-in window opens before there are messages");
            chunks.put(e_WinProperty::CAPTION, message->id());
            // The caption is checked against the font settled above, which is why the font is
            // taken first.
            m_result.captions.push_back({*message, font, message->id(), ""});
        }
        if (const layout::Value* text = chunks.take("text")) {
            chunks.put(e_WinProperty::CAPTION_STR, brisel::t_WinPropertyString{.m_string = text->text()});
            m_result.captions.push_back({*text, font, 0, text->text()});
        }
        if (const layout::Value* color = chunks.take("textColor")) {
            chunks.put(e_WinProperty::CAPTION_COLOR, values::color(*color, m_names));
        }
        chunks.putLengths(e_WinProperty::CAPTION_OFFSET, chunks.take("textOffset"));
    }

    const layout::Window& m_window;
    const Names& m_names;
    // These two hold for the controls as well, unless the window names others.
    uint32_t m_texture = brisel::BriselConfigBase::DefaultTextureId();
    uint32_t m_font = brisel::BriselConfigBase::DefaultFontKind();
    brisel::CWriteVariable m_blob;
    CompiledLayout m_result;
};

}  // namespace

CompiledLayout compileLayout(const layout::Window& window, const Names& names) {
    return LayoutCompiler(window, names).compile();
}

}  // namespace pack
