#pragma once

#include <span>
#include <string_view>

#include "ui/ctrl_fields.h"
#include "ui/layout/win_property.h"
#include "ui/win_contents.h"

namespace brisel {

class CReadVariable;
class CWindowMgr;

/// The base of every control: a place in the window, eight pictures, a caption, and perhaps contents or items.
/// Layout space is in pixels from the window's top left corner, y downward. Setters only mark what the next update
/// must rebuild.
class CWinCtrlBase : public engine::Tracked, protected CWinCtrlFields {
public:
    using CWinCtrlFields::nTexture;

    /// How far a press has got.
    struct t_ProcHit {
        bool tap = false;  ///< pressed since the control was last drawn
        bool hold = false;
        CInput::e_State state = CInput::e_State::Off;
        float tmPress = 0.0f;

        void clear() { *this = {}; }
        /// Ends the pressed look; a finger that is still down renews it before the next drawing.
        void update() {
            tap = false;
            state = CInput::e_State::Off;
        }
    };

    CWinCtrlBase(CWindowBase& cWindow, e_WinCtrlKind eKind);
    CWinCtrlBase(const CWinCtrlBase& src, CWinContents* parent);
    ~CWinCtrlBase() override;

    // Life.

    /// Reads the control's chunks. Throws `RecordError` when the layout ends early.
    void intialize(uint32_t propertyNum, CReadVariable& reader);
    /// Adopts the contents and finds the group, once the window has read all its controls.
    void start();
    virtual void initialize() {}
    /// From here on every `Ref` to the control is null.
    virtual void release();
    virtual void update(const Vec3& pos, int priority);
    void resetParts();
    virtual void onRecreatedRenderTexture(uint32_t /*renderTextureId*/) {}

    // Drawing.

    virtual void render(const Vec3& /*pos*/, CWindowMesh*, CWinTextMesh*, WinColor, const ClipRect*) {}
    void render(WinColor color, const ClipRect* clip);
    bool isEnableToRender() const;
    bool isNeedToRender() const { return !m_bHide; }

    // Touches.

    virtual std::optional<CCollision> checkHit(Vec2 touchPos, const ClipRect* clip, CStick* stick);
    bool isHit(Vec2 touchPos) const;
    bool isNeedToCheckHit() const { return !nohit() && !m_bHide && !m_bDisable; }
    virtual void procHit(CWindowMgr& cWindowMgr, CInput::e_State state);
    virtual void setCheckState(bool) {}
    virtual bool queryDrag(CWindowMgr& cWindowMgr) const;
    virtual void play(uint32_t se);

    // Identity and flags.

    CWindowBase* window() const { return m_cWindowBase; }
    e_WinCtrlKind kind() const { return m_eKind; }
    uint32_t id() const { return m_id; }
    void setId(uint32_t id) { m_id = id; }
    virtual std::string ToString() const;
    /// Negative when this control lies behind the other.
    virtual int CompareTo(const CWinCtrlBase& other) const;
    e_WinCtrlStyle style() const { return m_eStyle; }
    bool hasStyle(e_WinCtrlStyle bits) const { return (m_eStyle & bits) != e_WinCtrlStyle::NONE; }
    /// The word is not decoded again.
    void setStyle(e_WinCtrlStyle style) { m_eStyle = style; }
    int priority() const { return m_priority; }
    void setPriority(int priority);
    bool hide() const { return m_bHide; }
    void setHide(bool hide) { m_bHide = hide; }
    bool disable() const { return m_bDisable; }
    void setDisable(bool disable) { m_bDisable = disable; }
    virtual bool nohit() const { return m_bNohit; }
    void setNohit(bool nohit) { m_bNohit = nohit; }
    virtual bool isDragable() const { return hasStyle(e_WinCtrlStyle::DRAG); }
    void setDragable(bool dragable);
    bool bounces() const { return !hasStyle(e_WinCtrlStyle::NOBOUNCES); }
    uint32_t SEId() const { return m_SEId; }
    void setSEId(uint32_t se) { m_SEId = se; }

    // Layout.

    /// What ratios and anchors refer to: the nearest scrollable above, or the window.
    virtual Vec2 getParentSize() const;
    Vec2 getRatioValue(const RatioPair& pair) const { return pair.evaluate(getParentSize()); }
    virtual Vec3 calcAbsPosition(const Vec3& basepos, const RatioPair& pos) const;
    Vec2 position() const { return getRatioValue(m_position); }
    void setPosition(Vec2 position) { m_position.set(position); }
    void setPosition(const RatioPair& position) { m_position = position; }
    /// The top left corner in the window, as of the last update.
    Vec2 absPosition() const { return Vec2(m_absPosition); }
    /// The same corner in pixels from the screen's centre, y upward.
    Vec2 screenPosition() const;
    e_Anchor anchor() const { return m_eAnchor == e_Anchor::Default ? e_Anchor::LeftTop : m_eAnchor; }
    void setAnchor(e_Anchor anchor) { m_eAnchor = anchor; }
    /// The point of the control that is put at its position.
    e_Anchor baseAnchor() const { return m_eBaseAnchor == e_Anchor::Default ? anchor() : m_eBaseAnchor; }
    void setBaseAnchor(e_Anchor anchor) { m_eBaseAnchor = anchor; }
    Vec2 size() const { return getTextureSize(0); }
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setSize(Vec2 size) { setTextureSize(0, size); }
    void setWidth(float width) { setSize({width, height()}); }
    void setHeight(float height) { setSize({width(), height}); }

    // The texture slots, 0 to 7. The forms without a slot mean slot 0.

    uint32_t getTextureId(int slot) const;
    void setTextureId(int slot, uint32_t texId);
    uint32_t texId() const { return getTextureId(0); }
    void setTexId(uint32_t texId) { setTextureId(0, texId); }
    uint32_t getPartId(int slot) const;
    void setPartId(int slot, uint32_t partId);
    uint32_t partId() const { return getPartId(0); }
    void setPartId(uint32_t partId) { setPartId(0, partId); }
    WinColor getColor(int slot) const;
    virtual void setColor(int slot, WinColor color);
    WinColor color() const { return getColor(0); }
    void setColor(WinColor color) { setColor(0, color); }
    virtual Vec2 getTextureSize(int slot) const;
    float getTextureWidth(int slot) const { return getTextureSize(slot).x; }
    float getTextureHeight(int slot) const { return getTextureSize(slot).y; }
    virtual void setTextureSize(int slot, const RatioPair& size);
    void setTextureSize(int slot, Vec2 size);
    Vec2 getTextureOffset(int slot) const;
    void setTextureOffset(int slot, const RatioPair& offset);
    void setTextureOffset(int slot, Vec2 offset);
    const Parts* getParts(int slot) const;
    const Parts* parts() const { return getParts(0); }
    /// Null until it has loaded.
    CWindowMesh* getWindowMesh(int slot) const;
    /// Loaded or not.
    CWindowMesh* windowMesh(int slot = 0) const;
    void setWindowMesh(int slot, CWindowMesh* mesh);

    // The caption.

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string_view caption);
    /// The message that the layout names, which stays when the caption changes: often a format pattern.
    const std::string& defaultCaption() const { return m_defaultCaption; }
    uint32_t captionId() const { return m_captionId; }
    void resetCaption() { m_eUpdateFlag |= e_UpdateFlag::CAPTION; }
    WinColor captionColor() const { return m_captionColor; }
    virtual void setCaptionColor(WinColor color) { m_captionColor = color; }
    virtual Vec2 captionOffset() const { return getRatioValue(m_captionOffset); }
    void setCaptionOffset(Vec2 offset) { m_captionOffset.set(offset); }
    void setCaptionOffset(const RatioPair& offset) { m_captionOffset = offset; }
    e_Anchor textAnchor() const { return m_eTextAnchor; }
    void setTextAnchor(e_Anchor anchor) { m_eTextAnchor = anchor; }
    CWinTextOne::e_Style textStyle() const { return m_eTextStyle; }
    void setTextStyle(CWinTextOne::e_Style style);
    uint32_t fontKind() const { return m_fontKind; }
    void setFontKind(uint32_t fontKind);
    /// Extra pixels between lines; for a list, between items.
    float lineSpace() const { return m_lineSpace; }
    void setLineSpace(float lineSpace);
    /// Where the caption wraps; 0 for nowhere.
    float lineFeedWidth() const;
    float lineFeedOffset() const { return m_lineFeedOffset; }
    void setLineFeedOffset(float offset) { m_lineFeedOffset = offset; }
    CWinTextMesh* textMesh() const { return m_cTextMesh; }
    void setTextMesh(CWinTextMesh* mesh);

    // Contents, items and group.

    CWinContents* parent() const { return m_parent; }
    void setParent(CWinContents* parent) { m_parent = parent; }
    CWinContents* getContents() const { return m_contents.get(); }
    /// 0 for a control of the layout; unique in the window for a copy in a list item.
    uint32_t contentsId() const { return m_contentsId; }
    void setContentsId(uint32_t contentsId) { m_contentsId = contentsId; }
    uint32_t uniqueId() const;
    Vec2 contentsSize() const;
    virtual void setContentsSize(const RatioPair& size) { m_contentsSize = size; }
    void setContentsSize(Vec2 size);
    const std::vector<Ref<CWinCtrlBase>>& groups() const { return m_aGroup; }

    virtual int count() const { return static_cast<int>(m_aContents.size()); }
    CWinContents* getContentsFromIndex(int index) const;
    /// The item that holds the control, or -1.
    int getContentsIndex(const CWinCtrlBase* ctrl) const;
    int getContentsIndex(const CWinContents* contents) const;
    /// Drops items from the end, or adds copies of the template. Only lists have items.
    virtual void resize(int count);
    CWinContents* insert(int pos);
    void clear();

protected:
    /// What the next update must rebuild.
    struct e_UpdateFlag {
        static constexpr uint32_t TEXID0 = 0x10;  ///< shifted left by the slot's number
        static constexpr uint32_t TEXID = 0xFF0;
        static constexpr uint32_t CAPTION = 0x1000;
        static constexpr uint32_t ALL = TEXID | CAPTION;
    };
    /// Pixels between the glyphs of a caption.
    static constexpr float GLYPH_SPACE = 1.0f;
    /// The normal look and the pressed or focused one.
    using TwoLooks = std::array<std::shared_ptr<const Parts>, 2>;

    virtual void onResetParts(int slot);
    /// Lays the caption out and calls `captionDone`, or leaves it for another try at the next update.
    virtual void onResetCaption() {}
    virtual bool hasItems() const { return false; }
    /// Whether the ratios of nested controls refer to this one.
    virtual bool isLayoutParent() const { return false; }

    static bool checkSlot(int slot);
    std::shared_ptr<const Parts> createParts(int slot, Vec2 size) const;
    /// Gives a slot without a width or height that of its part.
    void adjustSize(const Parts* parts, int slot);
    void getParts2State(TwoLooks& parts, int slot);
    bool canMakeItems() const;
    /// Releases the items from `first` on.
    void dropItemsFrom(size_t first);

    void captionDone() { m_eUpdateFlag &= ~e_UpdateFlag::CAPTION; }
    void layOutUnwrappedCaption();
    void layOutWrappedCaption();
    void useClickSound();

    /// Whether the slot has a part and its mesh has loaded.
    bool isSlotDrawable(int slot) const { return m_aTexture[slot].partId != 0 && getWindowMesh(slot); }
    Vec3 slotPosition(int slot, const Vec3& pos) const { return pos + Vec3(getTextureOffset(slot), 0.0f); }
    static void renderParts(CWindowMesh* mesh, const Parts* parts, const Vec3& pos, WinColor color,
                            const ClipRect* clip);
    /// Draws a slot at its offset and in its colour, when it is drawable.
    void renderSlot(int slot, const Vec3& pos, WinColor color, const ClipRect* clip) const;
    /// Draws the caption inside the control's rectangle.
    void renderCaption(const Vec3& pos, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) const;

    /// Turns a press into a click at its release, or into a hold after the hold time.
    void procHit(t_ProcHit& record, CWindowMgr& cWindowMgr, CInput::e_State state);
    /// The same for a control that a click gives the state `check`.
    void procHit(t_ProcHit& record, CWindowMgr& cWindowMgr, CInput::e_State state, bool check);

    uint32_t m_eUpdateFlag = e_UpdateFlag::ALL;
    std::unique_ptr<CWinTextOne> m_cTextOne;  ///< only in controls that show text
    std::vector<std::unique_ptr<CWinContents>> m_aContents;

private:
    bool readProperty(e_WinProperty property, CReadVariable& reader);
    bool readSlotProperty(e_WinProperty property, CReadVariable& reader);
    void readTexture(int slot, CReadVariable& reader);
    void readCaption(uint32_t captionId);
    void decodeStyle(e_WinCtrlStyle style);

    CWinCtrlBase* findNamed(uint32_t id) const;
    std::shared_ptr<CWinContents> createContents(std::span<const uint32_t> ids);
    std::vector<Ref<CWinCtrlBase>> createGroup(std::span<const uint32_t> ids) const;
    void bindTextMesh();
    void updateTexture();
    void updateCaption();
    void markSlot(int slot) { m_eUpdateFlag |= e_UpdateFlag::TEXID0 << slot; }
    void trackHold(t_ProcHit& record, CWindowMgr& cWindowMgr);

    Ref<CWinContents> m_parent;
    std::string m_defaultCaption;
};

}  // namespace brisel
