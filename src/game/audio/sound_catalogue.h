/// Which recipe each of the game's sounds plays, how loudly and how often.
#pragma once

namespace bedside {

class Sounds;

void FillCatalogue(Sounds& sounds);

}  // namespace bedside
