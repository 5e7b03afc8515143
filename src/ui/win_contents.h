#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/maths/clip_rect.h"
#include "core/maths/win_color.h"
#include "ui/collision.h"

namespace brisel {

/// Controls in drawing order: a window's root, the controls nested in a control, or one item of a list.
class CWinContents : public engine::Tracked {
public:
    explicit CWinContents(CWinCtrlBase* parent);
    /// A list item: copies of the template's controls.
    CWinContents(const CWinContents& src, CWinCtrlBase* parent);
    ~CWinContents() override;

    void update(const Vec3& pos, int priority);
    void render(WinColor color, const ClipRect* clip);
    std::optional<CCollision> checkHit(Vec2 touch, const ClipRect* clip, CStick* stick);
    void resetParts();
    void onRecreatedRenderTexture(uint32_t renderTextureId);
    void release();

    CWinCtrlBase& append(std::unique_ptr<CWinCtrlBase> ctrl);
    /// Takes the control out. It is handed back unless it is released or was not here.
    std::unique_ptr<CWinCtrlBase> remove(CWinCtrlBase* ctrl, bool release);
    std::unique_ptr<CWinCtrlBase> remove(uint32_t ctrlId, bool release);

    /// Depth first. With a `contentsId` of 0 the search enters nested contents and so finds a list's template; with
    /// another it enters the items instead. For a control of one item, search that item.
    CWinCtrlBase* find(uint32_t id, uint32_t contentsId = 0) const;
    template <class Ctrl>
    Ctrl* find(uint32_t id, uint32_t contentsId = 0) const {
        return dynamic_cast<Ctrl*>(find(id, contentsId));
    }
    /// Shorthands that do nothing when there is no such control.
    void setCtrlCaption(uint32_t id, std::string_view caption) const;
    void setCtrlHide(uint32_t id, bool hide) const;
    void setCtrlDisable(uint32_t id, bool disable) const;

    int getIndex(uint32_t ctrlId) const;
    CWinCtrlBase* Item(int i) const;
    int count() const { return static_cast<int>(m_aCtrl.size()); }
    /// Asks for sorting at the next update.
    void sort() { m_bSort = true; }
    void doSort();

    /// How far the visible controls reach.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    const Vec3& position() const { return m_position; }

    bool hide() const { return m_bHide; }
    void setHide(bool hide) { m_bHide = hide; }
    bool nohit() const { return m_bNohit; }
    void setNohit(bool nohit) { m_bNohit = nohit; }
    bool disable() const { return m_bDisable; }
    void setDisable(bool disable) { m_bDisable = disable; }
    /// Sets the flag of every control below, but not the contents' own.
    void setDisableRecursive(bool disable);
    bool isNeedToRender() const { return !m_bHide; }
    bool isNeedToCheckHit() const { return !m_bNohit && !m_bDisable && !m_bHide; }

    ClipRect::State clipState() const { return m_clipState; }
    void setClipState(ClipRect::State state) { m_clipState = state; }
    uint32_t id() const { return m_id; }
    void setId(uint32_t id) { m_id = id; }
    /// Null for a window's root.
    CWinCtrlBase* parent() const { return m_parent; }

private:
    static constexpr float m_disableColorRate = 0.7f;

    template <class Visit>
    void forEach(Visit visit);

    Ref<CWinCtrlBase> m_parent;
    uint32_t m_id = 0;
    std::vector<std::unique_ptr<CWinCtrlBase>> m_aCtrl;
    Vec3 m_position;
    ClipRect::State m_clipState = ClipRect::State::Inside;
    bool m_bSort = false;
    bool m_bHide = false;
    bool m_bNohit = false;
    bool m_bDisable = false;
};

}  // namespace brisel
