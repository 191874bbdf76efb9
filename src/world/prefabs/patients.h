/// The patients themselves, the managers that every room shares, and the rules of their spots.
#pragma once

#include "game/foundation/medicine_type.h"
#include "game/foundation/skin_type.h"

namespace bedside {

class AiPatientController;
class ContentNode;
struct Catalog;

/// An inactive patient with the model of that name, which must also come as NAME_ill and NAME_gown.
AiPatientController& BuildPatient(const std::string& model);
/// The same, for a model that is not one of the floor's patients.
AiPatientController& BuildPatient(const std::string& model, SkinType skin);

/// The medicine that a map's entry is keyed by.
MedicineType MedicineOfKey(const ContentNode& entry);
bool HasPrice(MedicineType medicine);

void RegisterPatients(Catalog& catalog);

}  // namespace bedside
