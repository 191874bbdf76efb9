/// What a patient must be given to get well.
#pragma once

#include <algorithm>
#include <vector>

#include "game/foundation/medicine_type.h"
#include "game/patients/patient_kinds.h"

namespace bedside {

struct MedicineRequirement {
  MedicineType m_MedicineType{};
  int m_MedicineNeeded = 0;
  int m_MedicineGive = 0;
  int m_MedicineAiTake = 0;  ///< Items that staff have picked up for this patient.

  int Missing() const { return m_MedicineNeeded - m_MedicineGive; }
};

struct PacientTreatmentRecept {
  std::vector<MedicineRequirement> m_Medicine;
  DeseasesType m_DeseasesType = DeseasesType::Simple;
  int m_ReceptWieght = 1;

  bool StillNeeds(MedicineType type) const {
    return std::ranges::any_of(m_Medicine, [type](const MedicineRequirement& line) {
      return line.m_MedicineType == type && line.Missing() > 0;
    });
  }
};

}  // namespace bedside
