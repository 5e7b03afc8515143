#pragma once

#include <memory>

namespace brisel::test {

/// A fixed piece of work of the game's own kind, which the timed figures are measured against: bodies scattered over
/// the heap are moved, turned into matrices, culled against a view, sorted by depth and found by name, and small
/// blocks are allocated and freed. It uses none of the game's code, so that it follows only the processor and its
/// memory, and every run does exactly the same.
class ReferenceWork {
public:
    ReferenceWork();
    ~ReferenceWork();

    /// One run; the caller times it on the same clock as the figure beside it.
    void run();

private:
    struct Scene;
    std::unique_ptr<Scene> m_scene;
};

/// The work that all figures of a run share, built at its first use.
ReferenceWork& referenceWork();

}  // namespace brisel::test
