/// The art and music rooms: a room holds the queue of its waiting chairs; each of its spots is a fixture of its own,
/// an easel or a record player with the patient's seat, the doctor's pad and the room's pile.
///
///     art_room, music_room      waiting_chairs, spots
///     art_spot, music_spot      recipes (default "art" and "music"), service
///     therapy_waiting_chair     a chair from which patients walk on when they are called
#pragma once

namespace bedside {

struct Catalog;

void RegisterArtMusic(Catalog& catalog);

}  // namespace bedside
