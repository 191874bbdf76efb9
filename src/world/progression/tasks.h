/// A floor's `tasks`.
#pragma once

namespace bedside {

struct Catalog;

void RegisterTasks(Catalog& catalog);

}  // namespace bedside
