#pragma once

#include <span>

#include "ui/ctrl_base.h"

namespace brisel {

class CWinCtrlCanvas;

/// Zooms, slides and fades in the captions and pictures of a window's canvases, by a table.
class CCanvasAnimation {
public:
    enum class e_Kind { Caption, Texture };

    struct t_Table {
        e_Kind kind;
        uint32_t mCtrl;
        float begin;
        float end;
        /// As factors of the canvas's size; a 0 follows from the other axis and the object's own shape.
        Vec2 szBegin;
        Vec2 szEnd;
        /// Of the centre, as factors of the canvas's size.
        Vec2 oftBegin;
        Vec2 oftEnd;
        /// The canvas's colour slot that tints the row.
        int idxColor;
    };

    /// Where a row stands at one moment, in pixels.
    struct Pose {
        Vec2 offset;
        Vec2 size;
        uint8_t alpha;
    };

    explicit CCanvasAnimation(std::vector<t_Table> tables) : m_aTables(std::move(tables)) {}

    /// Draws one canvas. The clock advances at every call, so it runs as many times faster as there are canvases.
    void update(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* winMesh, CWinTextMesh* textMesh,
                WinColor rtcolor);

    /// None while there is nothing to see.
    static std::optional<Pose> doAnimationCore(const t_Table& anim, float time, Vec2 ctrlSize, Vec2 objSize);
    static Vec2 getSize(Vec2 ctrlSize, Vec2 objSize, Vec2 scale);

private:
    void doCaptionAnimation(const t_Table& anim, const CWinCtrlCanvas& canvas, const Vec3& centre,
                            CWinTextMesh* textMesh, WinColor color) const;
    void doTextureAnimation(const t_Table& anim, const CWinCtrlCanvas& canvas, const Vec3& centre, CWindowMesh* winMesh,
                            WinColor color) const;

    std::vector<t_Table> m_aTables;
    float m_tm = 0.0f;
};

}  // namespace brisel
