/// The rehabilitation room: its manager, the cast-removal beds and the three kinds of training station. Its chairs are
/// fixtures of their own.
#pragma once

namespace bedside {

struct Catalog;

void RegisterRehabilitation(Catalog& catalog);

}  // namespace bedside
