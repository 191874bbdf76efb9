/// The doctor's office: the desk, the chairs before and after the diagnosis, and the couch for hard patients.
#pragma once

namespace bedside {

struct Catalog;

void RegisterOffice(Catalog& catalog);

}  // namespace bedside
