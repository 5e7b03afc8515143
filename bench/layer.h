#pragma once

#include <string>

namespace engine {
class Engine;
}  // namespace engine

/// The reference of drawn frames: one full-screen layer of 20,000 lit, textured triangles, drawn in software.
namespace brisel::test {

/// Makes the program draw the layer once and print what it cost, in place of its benchmarks.
inline const std::string ONE_LAYER_OPTION = "--one-layer";

/// The median of a few frames. Reading the picture back waits for the drawing to end.
double millisecondsToDraw(engine::Engine& engine);
/// In this process, where no other engine may be running.
double millisecondsOfOneLayer();
/// In a process of its own, beside a running engine.
double millisecondsOfOneLayerApart();

}  // namespace brisel::test
