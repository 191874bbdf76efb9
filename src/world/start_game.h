/// The way into the game, for the program, the playtest tool and tests alike.
#pragma once

namespace bedside {

class Application;

/// Registers the scenes and opens the first. The platform's services must have been provided.
void StartGame(Application& app);

}  // namespace bedside
