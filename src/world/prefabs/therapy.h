/// The therapy rooms: the couch with the therapist's pad and the room's pile, and the sleep station with its sleeping
/// beds. Their waiting chairs, medicine chairs and beds are fixtures of their own. Either may name an `art_room` and a
/// `music_room`, to which it sends the patients who need a paint set or a blue record.
#pragma once

namespace bedside {

struct Catalog;

void RegisterTherapy(Catalog& catalog);

}  // namespace bedside
