/// The prefab `intro`: the taxi, and the padlock on the front door.
#pragma once

namespace bedside {

struct Catalog;

void RegisterIntro(Catalog& catalog);

}  // namespace bedside
