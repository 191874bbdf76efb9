/*
 * Hands out world labels by kind, reusing a free one from the list before building another from
 * its template. NotUsing on the label is what makes it free again; nothing leaves the list until
 * ResetLabels.
 */
#include "game/hud/label_manager.h"

namespace bedside {

Label* LabelManager::ReturnLabel(LabelEnum kind) {
  for (Label* label : m_SpawnedLabelList) {
    if (!label || label->IsUsingLabel() || label->ReturnLabelEnum() != kind) continue;
    label->IsUsing();
    return label;
  }
  return ReturnLabelNotFromList(kind);
}

Label* LabelManager::ReturnLabelNotFromList(LabelEnum kind) {
  Label* label = SpawnLabel(kind);
  if (!label) return nullptr;
  label->object().SetParent(m_LabelHolder);
  m_SpawnedLabelList.emplace_back(label);
  label->IsUsing();
  label->AddCamera(m_Camera);
  return label;
}

Label* LabelManager::SpawnLabel(LabelEnum kind) {
  const auto found = std::ranges::find(m_PrefebLabels, kind, &Template::kind);
  if (found == m_PrefebLabels.end()) return nullptr;
  const Wiring wiring;
  Label& label = Object::Create(std::string(NameOf(kind))).Add<Label>();
  label.m_LabelEnum = kind;
  found->build(label);
  return &label;
}

void LabelManager::ResetLabels() {
  // The list is emptied before the first label is destroyed. Labels still in use go too, and those
  // already gone are skipped.
  for (const Ref<Label>& label : std::exchange(m_SpawnedLabelList, {})) {
    if (label) label->object().Destroy();
  }
}

Label& TakeHiddenLabel(LabelEnum kind) {
  Label* label = LabelManager::Instance()->ReturnLabel(kind);
  if (!label) throw std::runtime_error("There is no template for " + std::string(NameOf(kind)));
  // Only hidden, not given back: it still counts as in use, so the pool will not hand it to a
  // second owner.
  label->object().SetActive(false);
  return *label;
}

}  // namespace bedside
