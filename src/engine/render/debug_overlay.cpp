/*
 * Feeds the first touch to Dear ImGui as a mouse, lets the components lay out their widgets, and
 * copies the result into one mesh with a clip rectangle for each sub-mesh. `step` does all of this
 * once; `draw` only replays the stored mesh, so it can run without a new step. The widget
 * functions work inside the full-screen window that `step` opens, and share one scale, which it
 * resets each time.
 */
#include "engine/render/debug_overlay.h"

#include <fmt/core.h>
#include <imgui.h>

#include <bit>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/debug_ui.h"
#include "engine/render/pipeline/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// It holds for one step.
float widgetScale = 1.0f;

ImVec2 scaled(float x, float y) {
    return {x * widgetScale, y * widgetScale};
}

/// A widget is known by its place, since its text and the widgets before it may change during a click.
std::string beginWidget(const Rect& area, const std::string& text) {
    ImGui::SetCursorPos(scaled(area.x, area.y));
    // ImGui makes the identity from what follows "###" alone, so two widgets at the same place in
    // one window would share an identity.
    return fmt::format("{}###{},{}", text, area.x, area.y);
}

std::shared_ptr<Texture> bakeDebugFont() {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Image image(width, height);
    // The glyphs live in the alpha alone; the colour is white throughout, which leaves the tint to
    // the vertex colours.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = {255, 255, 255, coverage[i]};
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->filter = Filter::Point;
    return texture;
}

}  // namespace

DebugOverlay::DebugOverlay() : m_material(Shader::find("Custom/Fade")) {
    ImGui::CreateContext();
    // Keeps ImGui from saving its window layout to a file.
    ImGui::GetIO().IniFilename = nullptr;
    // Without padding, a widget at (0, 0) sits exactly in the corner of the screen.
    ImGui::GetStyle().WindowPadding = {};
    ImGui::GetStyle().WindowBorderSize = 0.0f;
    ImGui::GetStyle().Colors[ImGuiCol_Button] = {0.16f, 0.29f, 0.48f, 1.0f};
    // Asking for the font's pixels also builds the atlas, which must be done before the first
    // `NewFrame`.
    m_material.setMainTexture(bakeDebugFont());
}

DebugOverlay::~DebugOverlay() {
    ImGui::DestroyContext();
}

void DebugOverlay::step() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(screen::width(), screen::height());
    io.DeltaTime = STEP_SECONDS;
    io.MouseDown[0] = false;
    if (!touches().empty()) {
        const Touch& touch = touches().front();
        // Touches count y from the bottom, ImGui from the top: on a screen 720 high, y 700 becomes
        // 20. With no touch the last position stays, so a release still falls on the widget that
        // was pressed.
        io.MousePos = {touch.position.x, io.DisplaySize.y - touch.position.y};
        io.MouseDown[0] = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    // ImGui scales the font of the current window, so this has to come after `Begin`.
    debug_ui::setScale(1.0f);
    World::get().debugUi();
    ImGui::End();
    ImGui::Render();
    buildMesh();
}

void DebugOverlay::buildMesh() {
    m_mesh.clear();
    m_clips.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        const auto firstVertex = static_cast<uint32_t>(m_mesh.positions.size());
        const auto firstIndex = static_cast<uint32_t>(m_mesh.indices.size());
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            m_mesh.positions.emplace_back(vertex.pos.x, vertex.pos.y, 0.0f);
            m_mesh.uvs.emplace_back(vertex.uv.x, vertex.uv.y);
            m_mesh.colors.push_back(std::bit_cast<Color32>(vertex.col));
        }
        // Each list counts its vertices from 0. After a first list of 100 vertices, index 3 of the
        // second becomes 103.
        for (const ImDrawIdx index : list->IdxBuffer) m_mesh.indices.push_back(firstVertex + index);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            m_mesh.subMeshes.push_back({firstIndex + command.IdxOffset, command.ElemCount});
            // ImGui gives the left, top, right and bottom edges, from the top left. On a display
            // 720 high, (10, 20, 110, 70) becomes x 10, y 650, width 100, height 50.
            m_clips.push_back({clip.x, data.DisplaySize.y - clip.w, clip.z - clip.x, clip.w - clip.y});
        }
    }
    m_mesh.changedUnbounded();
}

void DebugOverlay::draw(Device& device) {
    // Bottom and top are swapped so that y grows downward, as in ImGui's vertices.
    const ViewUniforms view{glm::ortho<float>(0.0f, screen::width(), screen::height(), 0.0f)};
    for (size_t i = 0; i < m_clips.size(); ++i) {
        device.confineTo(m_clips[i]);
        device.draw(view, {m_material.shader(), &m_material, &m_mesh, m_mesh.subMeshes[i]});
    }
}

namespace debug_ui {

void label(const Rect& area, const std::string& text) {
    beginWidget(area, text);
    ImGui::TextUnformatted(text.c_str());
}

bool button(const Rect& area, const std::string& text) {
    return ImGui::Button(beginWidget(area, text).c_str(), scaled(area.width, area.height));
}

Vec2 beginScrollView(const Rect& area, const Vec2& scroll, const Vec2& contentSize) {
    const std::string name = beginWidget(area, "");
    ImGui::SetNextWindowContentSize(scaled(contentSize.x, contentSize.y));
    ImGui::BeginChild(name.c_str(), scaled(area.width, area.height));
    // The caller's position counts only when the view appears. From then on ImGui keeps it and
    // moves it with the user's input.
    if (ImGui::IsWindowAppearing()) ImGui::SetScrollY(scroll.y * widgetScale);
    // Divided by the scale, so the caller gets the same units that it passes in.
    return Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / widgetScale;
}

void endScrollView() {
    ImGui::EndChild();
}

void setScale(float scale) {
    widgetScale = scale;
    ImGui::SetWindowFontScale(scale);
}

}  // namespace debug_ui
}  // namespace engine
