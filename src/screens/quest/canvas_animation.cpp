/*
 * Plays table-driven animations on a canvas, each moving, resizing and fading in its picture or
 * caption over a span of time. Update advances one shared clock, picks the rows that carry the
 * canvas's id and passes them to the texture or caption drawer. Both take their pose from
 * doAnimationCore, which answers nothing while there is nothing to show.
 */
#include "screens/quest/canvas_animation.h"

#include "core/maths/saturate.h"
#include "ui/controls/ctrl_canvas.h"
#include "ui/text/win_text_mesh.h"

namespace brisel {

void CCanvasAnimation::update(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* winMesh, CWinTextMesh* textMesh,
                              WinColor rtcolor) {
    m_tm += deltaTime();
    const Vec3 centre = pos + Vec3(canvas.size() * 0.5f, 0.0f);
    for (const t_Table& anim : m_aTables) {
        if (anim.mCtrl != canvas.id()) continue;
        const WinColor color = canvas.getColor(anim.idxColor) * rtcolor;
        if (anim.kind == e_Kind::Texture) {
            doTextureAnimation(anim, canvas, centre, winMesh, color);
        } else {
            doCaptionAnimation(anim, canvas, centre, textMesh, color);
        }
    }
}

void CCanvasAnimation::doCaptionAnimation(const t_Table& anim, const CWinCtrlCanvas& canvas, const Vec3& centre,
                                          CWinTextMesh* textMesh, WinColor color) const {
    const CWinTextOne* text = canvas.winTextOne();
    if (!text || !textMesh) return;
    const Vec2 textSize(text->width(), text->height());
    const std::optional<Pose> pose = doAnimationCore(anim, m_tm, canvas.size(), textSize);
    if (!pose) return;
    color.a = pose->alpha;
    // Text is scaled rather than resized: a caption 100 wide with a pose 200 wide is drawn at
    // scale 2.
    textMesh->request(*text, centre + Vec3(pose->offset, 0.0f), Vec3(), pose->size / textSize, e_Anchor::Center, color,
                      Vec2(), nullptr);
}

void CCanvasAnimation::doTextureAnimation(const t_Table& anim, const CWinCtrlCanvas& canvas, const Vec3& centre,
                                          CWindowMesh* winMesh, WinColor color) const {
    if (!winMesh || !winMesh->isLoaded() || !canvas.parts()) return;
    // A copy, so that resizing it for this frame leaves the canvas's own picture alone.
    Parts picture = *canvas.parts();
    const std::optional<Pose> pose = doAnimationCore(anim, m_tm, canvas.size(), {picture.width(), picture.height()});
    if (!pose) return;
    color.a = pose->alpha;
    winMesh->resize(picture, pose->size, e_Anchor::Center);
    winMesh->request(picture, centre + Vec3(pose->offset, 0.0f), color, CSprite::Flag_UVRotate0, nullptr);
}

std::optional<CCanvasAnimation::Pose> CCanvasAnimation::doAnimationCore(const t_Table& anim, float time, Vec2 ctrlSize,
                                                                        Vec2 objSize) {
    // Keeps the divisions by the object's size, in getSize and in the caption's scale, from
    // meeting zero.
    if (objSize.x <= 0.0f || objSize.y <= 0.0f) return std::nullopt;
    // With begin 2 and end 4, time 3 gives 0.5. Before 2 the clamp gives 0, and the zero alpha
    // means that nothing is drawn yet; after 4 the last pose stays.
    const float progress = time > anim.end ? 1.0f : engine::clamp01((time - anim.begin) / (anim.end - anim.begin));
    const Pose pose{
        engine::lerp(anim.oftBegin, anim.oftEnd, progress) * ctrlSize,
        engine::lerp(getSize(ctrlSize, objSize, anim.szBegin), getSize(ctrlSize, objSize, anim.szEnd), progress),
        saturate<uint8_t>(progress * UINT8_MAX)};
    if (pose.alpha == 0 || pose.size.x == 0.0f || pose.size.y == 0.0f) return std::nullopt;
    return pose;
}

// Scales are fractions of the control, and a zero on one axis keeps the object's proportions: a 50
// by 25 object with scale (0, 0.5) in a 200 by 100 control becomes 100 by 50.
Vec2 CCanvasAnimation::getSize(Vec2 ctrlSize, Vec2 objSize, Vec2 scale) {
    const Vec2 size = scale * ctrlSize;
    if (scale.x == 0.0f) return {objSize.x * size.y / objSize.y, size.y};
    if (scale.y == 0.0f) return {size.x, objSize.y * size.x / objSize.x};
    return size;
}

}  // namespace brisel
