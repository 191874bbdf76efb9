/*
 * Turns the label table into one look for each kind of label, then gives the scene's label manager
 * a function for each look that builds it. The table is read once, on first use, and a mistake in
 * it is reported at the faulty node. The manager's functions refer into that one list, so its
 * elements must never move.
 */
#include "world/screens/labels.h"

#include "engine/core/content_path.h"
#include "engine/data/content.h"
#include "game/hud/label_manager.h"

namespace bedside {
namespace {

ui::Sprite ReadPicture(const ContentNode& node) {
  constexpr std::string_view kSymbol = "symbol:";
  std::string name = node.As<std::string>();
  if (name.starts_with(kSymbol)) return ui::Sprite::Symbol(name.substr(kSymbol.size()));
  // The bytes are read as unsigned because a signed char would make an emoji's bytes negative, and
  // they would pass for ASCII.
  const bool is_ascii = std::ranges::all_of(name, [](unsigned char byte) { return byte < 0x80; });
  return is_ascii ? ui::Sprite::Model(std::move(name)) : ui::Sprite::Emoji(std::move(name));
}

std::vector<LabelLook> ReadLooks(const ContentNode& table) {
  const std::span<const std::string_view> names = LabelKindNames();
  std::vector<LabelLook> looks(names.size());
  for (const ContentNode& group : table.Members()) {
    const LabelLayout layout = FindLabelLayout(group.Key());
    if (!layout) group.Fail("no label layout is named '" + group.Key() + "'");
    for (const ContentNode& entry : group.IsMap() ? group.Members() : group.Items()) {
      const std::string name = group.IsMap() ? entry.Key() : entry.As<std::string>();
      // The position in the name list becomes the enum value, so the names must stand in the
      // enum's order.
      const size_t index = std::ranges::find(names, name) - names.begin();
      if (index == names.size()) entry.Fail("'" + name + "' is not a kind of label");
      // A layout that is already set marks the kind as read, whichever group it was in.
      if (looks[index].layout) entry.Fail("'" + name + "' is listed twice");
      looks[index] = {static_cast<LabelEnum>(index), layout, group.IsMap() ? ReadPicture(entry) : ui::Sprite()};
    }
  }
  for (size_t i = 0; i < looks.size(); ++i) {
    if (!looks[i].layout) table.Fail("'" + std::string(names[i]) + "' has no layout");
  }
  return looks;
}

}  // namespace

const std::vector<LabelLook>& LabelLooks() {
  static const std::vector<LabelLook> looks = ReadLooks(ContentNode::Load(ContentPath("tables/labels.yaml")));
  return looks;
}

LabelManager& AddLabelManager(Object* parent) {
  const Wiring wiring;
  Object& object = Object::Create("Labels", parent);
  LabelManager& manager = object.Add<LabelManager>();
  manager.m_LabelHolder = &object;
  for (const LabelLook& look : LabelLooks()) {
    // The capture refers to the list's element, not to the loop variable, so it stays valid after
    // the loop.
    manager.m_PrefebLabels.push_back({look.kind, [&look](Label& label) { look.layout(label, look.picture); }});
  }
  return manager;
}

}  // namespace bedside
