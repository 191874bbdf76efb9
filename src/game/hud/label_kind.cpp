#include "game/hud/label_kind.h"

namespace bedside {

std::span<const std::string_view> LabelKindNames() {
#define BEDSIDE_NAME(name) #name,
  static constexpr std::string_view kNames[] = {BEDSIDE_LABEL_KINDS(BEDSIDE_NAME)};
#undef BEDSIDE_NAME
  return kNames;
}

std::string_view NameOf(LabelEnum kind) { return LabelKindNames()[static_cast<size_t>(kind)]; }

}  // namespace bedside
