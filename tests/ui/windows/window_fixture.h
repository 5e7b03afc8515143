/*
 * Supplies the window tests with layouts, a recording window and a small engine that has just a
 * camera, input and the window manager. LayoutBuilder collects chunks and build() turns them into
 * the record the manager reads; open() creates a SpyWindow from it and steps until it has faded
 * in. press(), moveTo() and release() feed one finger and then step frames, and the outcome shows
 * in the window's events. Frames pass through step(), so a test decides how long a touch or a fade
 * lasts.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/util/brisel_utility.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "support/log_capture.h"
#include "ui/window_mgr.h"

namespace brisel::test {

/// Writes a layout chunk by chunk. Chunks go to the window until the first control, and then to the latest control.
class LayoutBuilder {
public:
    /// A window without system controls that covers the screen.
    explicit LayoutBuilder(uint32_t id, e_WinStyle style = e_WinStyle::NONE) : m_id(id) {
        // A test may add another STYLE chunk later to get the system controls back, because the
        // later one counts.
        chunk("ID", id).chunk("STYLE", style | e_WinStyle::NOTITLEBAR | e_WinStyle::NOFRAME).pair("SIZE", {750, 1334});
    }

    // The argument types decide how many bytes are written, so a caller must pass the exact type,
    // as in uint8_t{1} and not 1.
    template <class... Values>
    LayoutBuilder& chunk(std::string_view code, Values... values) {
        Part& part = m_parts.back();
        part.bytes.put(FiveCC(code));
        (part.bytes.put(values), ...);
        ++part.chunks;
        return *this;
    }
    // For a window, an axis is given as pixels, a share of the screen's width and a share of its
    // height; only the pixels are used here.
    LayoutBuilder& pair(std::string_view code, Vec2 v) { return chunk(code, Vec3(v.x, 0, 0), Vec3(v.y, 0, 0)); }

    /// A control that takes touches and has no picture, so that no texture is needed.
    LayoutBuilder& ctrl(e_WinCtrlKind kind, uint32_t id, Vec2 pos, Vec2 size, e_WinCtrlStyle style = e_WinCtrlStyle::NONE) {
        m_parts.emplace_back().kind = kind;
        chunk("ID", id).pair("POSIT", pos).pair("SIZE", size).chunk("STYLE", style | e_WinCtrlStyle::HIT);
        return chunk("TXID0", 0u, CHUNK_NO_PART).chunk("TXID1", 0u, 0u);
    }

    t_WindowData build() const {
        CWriteVariable blob;
        for (const Part& part : m_parts) {
            // The window's own part has no kind and gets no header here; its counts go into the
            // returned record. A bare LayoutBuilder(1) gives three chunks and no controls.
            if (part.kind != e_WinCtrlKind::NONE) t_WinCtrlData{.m_kind = part.kind, .m_propertyNum = part.chunks}.write(blob);
            blob.putBinary(part.bytes.copybuffer());
        }
        return {.m_mId = m_id,
                .m_propertyNum = m_parts[0].chunks,
                .m_ctrlNum = static_cast<uint32_t>(m_parts.size() - 1),
                .m_aData = blob.copybuffer()};
    }

private:
    struct Part {
        e_WinCtrlKind kind = e_WinCtrlKind::NONE;
        uint32_t chunks = 0;
        CWriteVariable bytes;
    };

    uint32_t m_id;
    // Starts with one part, the window's, so that back() and m_parts[0] are valid from the
    // constructor on.
    std::vector<Part> m_parts = std::vector<Part>(1);
};

/// A window whose log, control 2, shows its lines through the template of one line, control 3.
inline LayoutBuilder logLayout() {
    LayoutBuilder layout(1);
    layout.ctrl(e_WinCtrlKind::LOG, 2, {}, {300, 400})
        .chunk("CONTT", uint8_t{1}, 3u)
        .ctrl(e_WinCtrlKind::LOGTEXT, 3, {}, {});
    return layout;
}

/// Notes what happens to it.
class SpyWindow : public CWindowBase {
public:
    void onClick(CWinCtrlBase& ctrl) override {
        note("click", ctrl);
        // The click is noted before the callback, which may remove this very window.
        if (whenClicked) whenClicked();
    }
    void onHold(CWinCtrlBase& ctrl) override { note("hold", ctrl); }
    void onBeginDrag(CWinCtrlBase& ctrl, Vec2) override { note("drag", ctrl); }
    void onDrop(CWinCtrlBase& ctrl, CWindowBase&, CWinCtrlBase& dragged) override {
        note(fmt::format("drop {} on", dragged.id()), ctrl);
    }
    void onDropGround(CWinCtrlBase& ctrl) override { note("ground", ctrl); }
    void onYes(int id) override { events.push_back(fmt::format("yes {}", id)); }
    bool onCancel(int id) override {
        events.push_back(fmt::format("cancel {}", id));
        return true;
    }
    void play(uint32_t) override { ++sounds; }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::function<void()> whenClicked;
    int sounds = 0;

private:
    void note(const std::string& what, const CWinCtrlBase& ctrl) { events.push_back(fmt::format("{} {}", what, ctrl.id())); }
};

/// The window system alone, without content. Points are in pixels from the screen's top left corner.
class WindowTest : public testing::Test {
protected:
    // A few frames more than a fade-out takes: a closed window still exists after 18 frames and is
    // gone after 19.
    static constexpr int FADE_FRAMES = 21;

    WindowTest() {
        Node& system = Node::create("System");
        BriselUtility::addUICamera(system, e_Layer::Window, 1.0f);
        system.addComponent<CInput>();
        m_manager = &system.addComponent<CWindowMgr>();
        step();
    }
    // A test that provokes a logged problem must take it from the log, or it fails here.
    void TearDown() override { EXPECT_THAT(m_log.problems(), testing::IsEmpty()); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_engine.step();
            m_manager->update();
        }
    }
    /// Waits until it has faded in.
    SpyWindow& open(const LayoutBuilder& layout, CWindowBase* parent = nullptr) {
        auto* window = m_manager->create<SpyWindow>(layout.build(), parent);
        step(FADE_FRAMES);
        return *window;
    }

    void press(Vec2 point, int frames = 2) {
        engine::input::press(0, fromBottom(point));
        step(frames);
    }
    void moveTo(Vec2 point) {
        engine::input::move(0, fromBottom(point));
        step();
    }
    void release(int frames = 2) {
        engine::input::release(0);
        step(frames);
    }
    void tap(Vec2 point) {
        press(point);
        release();
    }
    static CStick& finger() { return CInput::Instance()->sticks()[0]; }

    // Declared before the engine, so it is there before the engine starts and until after it is
    // gone.
    LogCapture m_log;
    engine::Engine m_engine;
    CWindowMgr* m_manager;

private:
    // The engine counts y upwards from the bottom: a point 50 below the top becomes 1284.
    static Vec2 fromBottom(Vec2 point) { return {point.x, 1334.0f - point.y}; }
};

}  // namespace brisel::test
