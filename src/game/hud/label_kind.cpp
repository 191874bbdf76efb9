#include "game/hud/label_kind.h"

namespace bedside {

std::span<const std::string_view> LabelKindNames() {
  static constexpr std::string_view kNames[] = {BEDSIDE_ENUMERATOR_NAMES(BEDSIDE_LABEL_KINDS)};
  return kNames;
}

std::string_view NameOf(LabelEnum kind) { return LabelKindNames()[static_cast<size_t>(kind)]; }

}  // namespace bedside
