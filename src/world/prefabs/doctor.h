/// The doctor, with his camera and everything that he can do.
#pragma once

namespace bedside {

struct Catalog;

/// The prefab `doctor`, and the indicators that lead him. Other prefabs find him with `floor.The<PlayerController>()`.
void RegisterDoctor(Catalog& catalog);

}  // namespace bedside
