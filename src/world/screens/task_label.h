/// The card under the star bar on which a task shows.
#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace bedside {

class Hud;
class Task;

/// The task's object is inactive, and its goal is the caller's to set.
Task& AddTaskLabel(Hud& hud, std::string title, ui::Sprite picture);

}  // namespace bedside
