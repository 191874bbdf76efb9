/// The base of every record that is read from the remote configuration's "game_config" object.
#pragma once

namespace bedside {

/// A derived record lists its members with BEDSIDE_RECORD; their initial values are the built-in defaults.
struct TavrixConfig {};

}  // namespace bedside
