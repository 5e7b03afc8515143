#pragma once

#include "core/prelude.h"
#include "engine/render/texture.h"

#include <map>

namespace brisel {

class CWindowBase;
class CWindowMesh;
class CWinTextMesh;

/// A window's meshes, one for each texture, render texture and font that it draws with, and their order in depth.
class CWindowRenderer {
public:
    static constexpr float zbase = -1.0f / 2048.0f;
    static constexpr float zspace = 1.0f / 32768.0f;
    static constexpr float textzbase = -3.0f / 2048.0f;

    explicit CWindowRenderer(CWindowBase& window);
    /// Without a window, for what is being dragged.
    explicit CWindowRenderer(Node& transform);

    // Each mesh is made when it is first asked for. A larger `zoffset` lies in front.

    CWindowMesh* getWindowMesh(uint32_t texId, float zoffset);
    /// With a square render texture of `size` pixels. Null without a window.
    CWindowMesh* getRenderMesh(uint32_t id, int size, engine::PixelFormat format, float zoffset);
    /// Kind 0 is the window's font. Null when there is no such font.
    CWinTextMesh* getTextMesh(uint32_t fontKind);

    /// Gives the meshes their depths, when one has been added.
    void sort();
    /// Negative when `a` lies in front of `b`.
    static int compare(const CWindowMesh& a, const CWindowMesh& b);
    /// Resets the scale and rotation of the window and text meshes.
    void clearTransform();
    /// Destroys every mesh.
    void clear();

    /// No texture is still on its way.
    bool isLoaded() const;
    Node* transform() const { return m_transform; }

private:
    std::map<uint32_t, Ref<CWindowMesh>> m_dicWindowMesh;
    std::map<uint32_t, Ref<CWindowMesh>> m_dicRenderMesh;
    std::map<uint32_t, Ref<CWinTextMesh>> m_dicTextMesh;
    Ref<Node> m_transform;
    CWindowBase* m_cWindow = nullptr;  ///< owns this renderer
    bool m_needToSort = false;
};

}  // namespace brisel
