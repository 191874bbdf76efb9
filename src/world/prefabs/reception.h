/// The reception's desk with its queue, the lobby's seats and the receptionist.
#pragma once

namespace bedside {

struct Catalog;

void RegisterReception(Catalog& catalog);

}  // namespace bedside
