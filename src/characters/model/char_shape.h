#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "characters/model/animation_types.h"
#include "characters/model/char_shape_data.h"
#include "core/config/layers.h"
#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace engine {
class SphereCollider;
}

namespace brisel {

class CAnimationEvent;
class CMeshResource;
struct t_MotionList;

/// A character's model. It loads what a description names, merges the body parts onto the skeleton, hangs the
/// accessories on their bones and plays the clips. While it loads, the previous model stays on screen.
///
/// Bones, colliders and clip states die at every rebuild: hold them only in a `Ref`, and only once `isLoaded`.
class CCharShape : public Component {
public:
    static constexpr size_t AccesoryMax = 4;
    static constexpr size_t PartMax = 16;

    enum class e_State { NONE, LOADING };

    /// True when anything that shows changed. Only other models or meshes cause a rebuild.
    bool setCharShape(const t_CharShape& tShape);
    const t_CharShape& shape() const { return m_tCharShape; }
    virtual bool isLoaded() const { return m_eState != e_State::LOADING; }
    e_State state() const { return m_eState; }
    void initialize() { m_eState = e_State::NONE; }
    /// Applies the description's colours and scale, and every setting below, to the built model.
    virtual void affectShape();

    /// The skeleton's root; null before the first build.
    Node* root() const { return m_root; }
    engine::Animator* anim() const { return m_animation; }
    CAnimationEvent* animationEvent() const { return m_animationEvent; }
    /// A bone, or this component's own node for 0. Null when there is none.
    Node* getTransform(uint32_t fcBone) const;
    /// Sets the scale of every node below this component's own back to 1.
    void resetScale();

    Vec3 position() const { return node().position(); }
    void setPosition(Vec3 position) { node().setPosition(position); }
    Quat rotation() const { return node().rotation(); }
    void setRotation(const Quat& rotation) { node().setRotation(rotation); }
    Vec3 scale() const { return node().localScale(); }
    void setScale(Vec3 scale) { node().setLocalScale(scale); }
    float cameraOffset() const;

    /// The owning character's identifier, which a touch on the model leads to.
    uint64_t uid() const { return m_uid; }
    void setUid(uint64_t uid) { m_uid = uid; }
    /// Tints the effects that play on the model.
    e_AttributeKind attribute() const { return m_eAttributeKind; }
    void setAttribute(e_AttributeKind attribute) { m_eAttributeKind = attribute; }
    /// One of the motion list's hit effects at random, and its effect for a critical hit; 0 for none.
    uint32_t hitid() const;
    uint32_t criticalhitid() const;

    // The look.

    int layer() const { return m_eLayerId; }
    void setLayer(int layer);
    /// Multiplies the whole model; its alpha fades it under the fading shader.
    Color ambientColor() const { return m_ambientColor; }
    void setAmbientColor(Color color);
    void setShader(const engine::Shader* shader);
    Color32 outlineColor() const { return m_colOutline; }
    float outlineWidth() const { return m_fOutlineWidth; }
    void setOutlineColor(Color32 color) { setOutline(color, m_fOutlineWidth); }
    void setOutlineWidth(float width) { setOutline(m_colOutline, width); }
    void setOutline(Color32 color, float width);
    /// Colours 0 and 1 of the first part, then colours 2 and 3.
    const std::array<Color32, 4>& colors() const { return m_aColor; }

    bool hide() const { return m_bHide; }
    void setHide(bool hide);
    bool hideWeapon() const { return m_bHideWeapon; }
    void setHideWeapon(bool hide);
    bool isRenderer() const { return m_bRenderer; }
    void setRenderer(bool isRenderer);
    bool isAnimation() const { return m_bAnimationEnable; }
    void setAnimationEnabled(bool isAnimation);
    engine::ShadowCasting shadowCastMode() const { return m_scm; }
    void setShadowCastMode(engine::ShadowCasting mode);
    /// Switches the model's hit spheres on or off.
    void setCollision(bool collision);
    /// A camera saw the model in the last frame.
    bool isVisible() const { return m_bVisible; }

    // Animation. A request starts to play in the late update, or at once after `setAnimationBlendSkip`.

    /// A negative speed plays backwards. A playing loop is never restarted; another clip only with `bForce`.
    virtual void setAnimation(e_Animation eAnimation, float motionSpeed = 1.0f, float crossFade = TABLE_CROSS_FADE,
                              bool bForce = false);
    /// The same for a clip by its `FiveCC`.
    virtual void setMotion(uint32_t fcMotion, float motionSpeed = 1.0f, float crossFade = TABLE_CROSS_FADE,
                           bool bForce = false);
    /// Starts the request now. False when nothing plays.
    bool playAnimation();
    /// What was asked for last: an animation, or `DirectId` and a clip code.
    e_Animation animationId() const { return m_eAnimationId; }
    uint32_t animId() const { return m_uAnimId; }
    /// The clip code, or else the animation's number: what effects that last for one animation compare.
    uint32_t playingId() const { return m_uAnimId != 0 ? m_uAnimId : static_cast<uint32_t>(m_eAnimationId); }
    bool isMoveAnimation() const { return m_eAnimationId == e_Animation::Walk || m_eAnimationId == e_Animation::Run; }
    /// Makes the next request play at once, without a cross-fade.
    bool animationBlendSkip() const { return m_bAnimationBlendSkip; }
    void setAnimationBlendSkip(bool skip) { m_bAnimationBlendSkip = skip; }

    engine::AnimationState* getAnimationState(e_Animation eAnimation) const;
    /// The state of a clip code; 0 gives the one that plays now.
    engine::AnimationState* getAnimationState(uint32_t fcMotion) const;
    /// Freezes the playing clip at a time.
    void StopAnimation(float time);
    /// Lets it go on; a speed of 0 stands for the requested one.
    void RestartAnimation(float speed);
    /// Goes on with another model's request, at its time and speed.
    void copyAnimation(const CCharShape& other);

    void lateTick() override;
    void destroyed() override;

protected:
    /// One counted reference to a model.
    using Resource = std::shared_ptr<CMeshResource>;

    static void releaseResource(Resource& slot);
    /// Everything that the build needs has arrived.
    virtual bool hasResources() const;
    void enableWeaponRenderers(bool enable);

private:
    bool takeParts(const t_CharShape& source);
    void takeAccessories(const t_CharShape& source);
    bool takeLook(const t_CharShape& source);
    void checkModelId(t_ModelId& applied, const t_ModelId& source, Resource& slot);
    bool isReady() const { return m_eState != e_State::LOADING || hasResources(); }

    void build();
    void mergeParts();
    void indexNodes();
    void attachAccessory(size_t index);
    void paintMaterials();
    void applyRendererSettings();

    void request(e_Animation eAnimation, uint32_t fcMotion, float crossFade, bool bForce);
    void playDamageOverlay();
    void updateAnimation();
    bool setAnimState();
    void buildAnimationTable();
    void forgetAnimationTable();

    t_CharShape m_tCharShape;
    uint64_t m_uid = 0;
    e_AttributeKind m_eAttributeKind = e_AttributeKind::None;
    e_State m_eState = e_State::NONE;
    bool m_bNeedLoad = false;  ///< the description names models that have not been built yet

    Resource m_cHierarchy;
    std::array<Resource, PartMax> m_aMR;
    std::array<Resource, AccesoryMax> m_aMRAccesory;

    Ref<Node> m_root;
    std::array<Ref<Node>, AccesoryMax> m_goAccesory;
    std::vector<Ref<Node>> m_aTransform;
    std::unordered_map<uint32_t, Ref<Node>> m_dcTransform;
    std::vector<Ref<engine::SphereCollider>> m_aCollider;
    std::vector<Ref<engine::Renderer>> m_aRenderer;
    Ref<engine::Renderer> m_renderLeft;
    Ref<engine::Renderer> m_renderRight;
    Ref<CAnimationEvent> m_animationEvent;
    std::vector<std::shared_ptr<engine::Material>> m_lstMaterial;  ///< of the body parts
    std::vector<std::shared_ptr<engine::Material>> m_aMaterial;    ///< those and the accessories'

    int m_eLayerId = e_LayerId::Default;
    std::array<Color32, 4> m_aColor{};
    Color m_ambientColor = engine::COLOR_WHITE;
    Color32 m_colOutline{0, 0, 0, 255};
    float m_fOutlineWidth = 0.005f;
    float m_cameraOffset = 1.0f;
    const engine::Shader* m_shader = nullptr;
    engine::ShadowCasting m_scm = engine::ShadowCasting::On;
    bool m_bRenderer = true;
    bool m_bAnimationEnable = true;
    bool m_bVisible = false;
    bool m_bHide = false;
    bool m_bHideWeapon = false;
    bool m_bWeaponsShown = true;  ///< also false while the hands hold a tool

    e_Animation m_eAnimationId = e_Animation::Idle;
    uint32_t m_uAnimId = 0;
    e_Animation m_eOldAnimationId = e_Animation::None;  ///< what was played last; `None` forces the next play
    uint32_t m_uOldAnimId = 0;
    float m_animCrossFadeSpd = 0.0f;
    float m_animMotionSpd = 1.0f;
    float m_animTime = -1.0f;  ///< carried over a rebuild; negative for none
    bool m_bAnimationBlendSkip = false;
    const t_MotionList* m_motionlist = nullptr;
    Ref<engine::Animator> m_animation;
    std::vector<Ref<engine::AnimationState>> m_aAnimationState;  ///< by `e_Animation`; empty until built
    Ref<engine::AnimationState> m_animState;
    Ref<engine::AnimationState> m_animDamageState;
};

}  // namespace brisel
