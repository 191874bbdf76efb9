/// What carriers read of a patient who takes items: the lines of its prescription, and which of them are open.
#pragma once

#include <algorithm>
#include <vector>

#include "game/rooms/treatment_contract.h"

namespace bedside {

/// Items are still to be fetched for it.
inline bool IsOpen(const MedicineRequirement& line) {
  return line.m_MedicineNeeded > std::max(line.m_MedicineAiTake, line.m_MedicineGive);
}

/// More are missing than carriers have taken for it, so that a spare item is welcome.
inline bool IsFreeForLeftovers(const MedicineRequirement& line) { return line.Missing() > line.m_MedicineAiTake; }

/// Null while the patient is not there or has no prescription.
inline std::vector<MedicineRequirement>* LinesOf(const IPatientTreatment& patient) {
  PacientTreatmentRecept* recipe = patient.IsObjectActivate() ? patient.ReturnPacientRecept() : nullptr;
  return recipe ? &recipe->m_Medicine : nullptr;
}

template <class Test>
bool HasLine(const IPatientTreatment& patient, Test test) {
  const std::vector<MedicineRequirement>* lines = LinesOf(patient);
  return lines && std::ranges::any_of(*lines, test);
}

}  // namespace bedside
