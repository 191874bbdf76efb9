/// The kinds of station at which a patient is served; the doctor picks his tools and clips by them.
#pragma once

namespace bedside {

enum class DiagnozeType {
  DoctorDiagnoze,
  XrayDiagnoze,
  RehabilitationYoga,
  RehabilitationLadder,
  RehablititationWalk,
  RehabilitationPump,
  Operation,
  ChildTherapy,
};

}  // namespace bedside
