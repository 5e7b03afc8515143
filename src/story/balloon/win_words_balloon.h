#pragma once

#include <optional>

#include "layouts/win_words_balloon_base.h"
#include "story/balloon/balloon_mesh.h"
#include "story/balloon/balloon_shape.h"

namespace brisel {

/// Shows what somebody says, page by page, in a bubble that points at them. Its owner waits until the state is no
/// longer `None`, gives it a text, and knows by `Hide` that every page has been read.
class CWinWordsBalloon : public CWinWordsBalloonBase {
public:
    using e_Type = e_BalloonType;
    using e_BeginKind = e_BalloonSide;
    enum class e_State { None, Hide, Begin, BeginWait, Open, Wait, WaitToInput, Close };

    e_State state() const { return m_eState; }
    /// True from the moment the text's time has run out until its last page is closed.
    bool isStopped() const { return m_wait == 0.0f; }

    /// Shows a text at `offset` from a node or, without one, at that point of the world. No tap is taken for the first
    /// `wait` seconds.
    void setCaption(const std::optional<std::string>& cap, Node* bind, const Vec3& offset, float wait);
    /// The page on show.
    const std::string& caption() const override { return m_page; }
    void setCaption(std::string_view caption) override;

    void onCreate() override;
    void onUpdate() override;
    using CWindowBase::onRender;
    void onRender(CWindowRenderer&) override;
    void onUpdateCaption(CWinCtrlBase&) override { m_bUpdateMesh = true; }

private:
    static constexpr float IDLE = -1.0f;

    void setState(e_State state);
    void show(bool bubble, bool text);
    void createMesh();
    void countDown();
    void showNextPage();
    void grow();
    void updateBalloonShape();
    /// The speaker on the screen, from its bottom left.
    Vec2 screenPoint(const engine::Camera* camera);

    e_State m_eState = e_State::None;
    e_Type m_eType = e_Type::Default;
    e_BeginKind m_eBeginKind = e_BeginKind::Center;
    std::vector<t_WordsBalloon> m_aWordsBalloon;
    size_t m_idxWB = 0;  ///< the next page
    std::string m_page;
    int m_angAnim = 0;
    float m_wait = IDLE;
    Vec2 m_oftCaption;  ///< from the speaker to the bubble's centre
    BrRandom m_random;  ///< never seeded, so that the same words always wobble alike
    CBalloonMesh::Paint m_inside{{128, 128, 128, 255}, {}};
    CBalloonMesh::Paint m_frame{{0, 0, 0, 255}, {}};
    Ref<CBalloonMesh> m_cMesh;
    bool m_bUpdateMesh = false;
    Ref<Node> m_transBind;
    Vec3 m_oftBind;
    Vec3 m_posBind;  ///< where the node was last seen
    std::shared_ptr<CTextureResource> m_txr;
    Ref<CWinCtrlBase> m_cRichText;
    Ref<engine::Camera> m_camera;
};

}  // namespace brisel
