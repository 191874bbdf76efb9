/// The way into the game, for the program, the playtest tool and tests alike.
#pragma once

namespace bedside {

class Application;

/// Registers the scenes and opens the first. The platform's services must have been provided. Throws a ContentError,
/// naming the file and line, when one that the game needs is missing or empty, does not read, holds a number out of
/// its range, or is a floor's file that names another floor or was cut short.
void StartGame(Application& app);

}  // namespace bedside
