/// Doors that open by themselves, and the rooms in which the doctor changes his clothes.
#pragma once

namespace bedside {

struct Catalog;

/// The prefabs `sliding_door`, which spans `width` across its facing, and `dress_code`, which covers `size`.
void RegisterDoors(Catalog& catalog);

}  // namespace bedside
