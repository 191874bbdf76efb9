/*
 * Adds named image slots to a group, finds one by its whole name, and hides those whose names
 * contain a given part.
 */
#include "engine/ui/image.h"

namespace bedside::ui {

Image& ImageGroup::AddSlot(std::string name, const Placement& placement) {
  return *slots_.emplace_back(&Add<Image>(*this, std::move(name), placement));
}

Image* ImageGroup::FindSlot(std::string_view name) const {
  // Among slots of the same name, the first in the list wins.
  const auto found = std::ranges::find_if(slots_, [&](const Image* slot) { return slot->object().name == name; });
  return found != slots_.end() ? *found : nullptr;
}

void ImageGroup::ClearSlots(std::string_view part) {
  for (Image* slot : slots_) {
    if (slot->object().name.find(part) != std::string::npos) slot->SetActive(false);
  }
}

}  // namespace bedside::ui
