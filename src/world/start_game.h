/// The way into the game, for the program, the playtest tool and tests alike.
#pragma once

namespace bedside {

class Application;

/// Registers the scenes and opens the first. The platform's services must have been provided. Throws a ContentError,
/// naming the file, when one that the game needs is missing or empty.
void StartGame(Application& app);

}  // namespace bedside
