#pragma once

#include "engine/maths/color.h"
#include "engine/maths/maths.h"
#include "engine/maths/shapes.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

/// The engine's everyday names, so that the game can use them without a prefix.
namespace brisel {

namespace log = engine::log;

using engine::Color;
using engine::Color32;
using engine::Mat4;
using engine::Quat;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

using engine::Component;
using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;

using engine::deltaTime;
using engine::nextFrame;
using engine::seconds;
using engine::until;

}  // namespace brisel
