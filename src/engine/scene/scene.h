#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Node;

/// The game always steps by exactly this many seconds.
inline constexpr float STEP_SECONDS = 1.0f / 60.0f;

/// The frame time.
constexpr float deltaTime() {
    return STEP_SECONDS;
}
/// The number of the current step, counted from 1.
uint64_t frameCount();
/// Seconds of game time since the engine started.
float gameTime();

/// Names a scene and the function that creates its nodes.
void registerScene(std::string name, std::function<void()> build);
/// At once: destroys every root that is not kept, creates the scene's nodes and tells the listeners. The new components
/// start in the next step. False, with an error in the log and nothing changed, for an unknown name.
bool loadScene(const std::string& name);
const std::string& sceneName();
/// Calls `listener` after every scene load, in the order of subscription, for as long as `owner` exists.
void onSceneLoaded(Component& owner, std::function<void()> listener);

std::vector<Node*> rootNodes();
/// How many nodes the scene holds.
size_t nodeCount();

/// Asks the main loop to end after this step, with this exit status. The first request counts.
void quit(int status = 0);

}  // namespace engine
