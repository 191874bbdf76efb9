/// The content rules of a floor's layout: what the player must see and step onto is clear, and can be walked to.
#pragma once

namespace bedside {

class Floor;

/// Nothing that stands covers a pad, a price plate or a seat while it shows; a bin stands out of everyone's way; the
/// pads of a machine are each one short drag from the next and never take the doctor together; and every pad and
/// plate has a side open enough to walk onto it. Upgrade stations count as standing, so the rules hold with the
/// stations there and without.
void CheckLayout(Floor& floor);

}  // namespace bedside
