/*
 * Checks the floating labels above objects: the table of looks, the reuse of labels and their
 * timing on screen. The fixture adds one LabelManager and an anchor; a test asks the manager for a
 * label by kind, attaches it to the anchor with LabelActivation or ActivateLabel, and runs time so
 * that it can pop in or out. A label counts as taken from the moment it is handed out and can be
 * reused only after NotUsing.
 */
#include "world/screens/labels.h"

#include <gmock/gmock.h>

#include "engine/data/content.h"
#include "engine/model/model_asset.h"
#include "engine/ui/text.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/hud/recipe_label.h"
#include "support/test_app.h"

namespace bedside {
namespace {

using ::testing::ElementsAre;

class LabelsTest : public AppTest {
 protected:
  void OnStart() override {
    labels = &AddLabelManager();
    // The position is away from the origin, so a label that was never moved to its anchor cannot
    // pass the position check.
    anchor = &Object::Create("Room").AddChild("Anchor", {1, 2, 3});
  }

  LabelManager* labels = nullptr;
  Object* anchor = nullptr;
};

TEST_F(LabelsTest, EveryKindHasThePartsThatItsOwnerDrives) {
  for (const LabelLook& look : LabelLooks()) {
    const std::string_view name = NameOf(look.kind);
    const Object& label = labels->ReturnLabel(look.kind)->object();
    // Fails only when the rule applies and the part is missing; kinds with other names pass.
    // Taking a const void* lets one check serve three component types.
    const auto check = [&](bool applies, const void* part) { EXPECT_TRUE(!applies || part) << name; };
    check(name.starts_with("Unlock"), label.Get<LabelText>());
    check(name.ends_with("ReceptLabel"), label.Get<MedicineMakingLabel>());
    check(name.ends_with("DiagnozeLabel"), label.Get<UIBarTimer>());
  }
}

TEST_F(LabelsTest, TheKindsAreTheTablesAndTheCodeFindsThemByName) {
  const std::span<const std::string_view> names = LabelKindNames();
  ASSERT_EQ(names.size(), LabelLooks().size());
  // The enum value, the place in the name list and the place in the looks table must be the same
  // number, so a new kind has to go at the same place in each.
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(LabelKind(names[i]), static_cast<LabelEnum>(i));
    EXPECT_EQ(NameOf(LabelLooks()[i].kind), names[i]);
  }
  // The first kind is what a label's owner holds before it is given one.
  EXPECT_EQ(NameOf(LabelEnum{}), "Reception_Bar_Label");
  EXPECT_THROW(LabelKind("UnlockUnicornLabel"), ContentError);
}

TEST_F(LabelsTest, EveryPictureIsAModelOrTheNameOfAnItem) {
  std::vector<std::string> known = ModelNames();
  // Casts the index in the name list to the enum, so the names have to stand in the order of
  // MedicineType.
  for (size_t i = 0; i < MedicineTypeNames().size(); ++i) known.push_back(ModelNameOf(static_cast<MedicineType>(i)));
  for (const LabelLook& look : LabelLooks()) {
    if (look.picture.kind != ui::Sprite::Kind::Model) continue;
    EXPECT_TRUE(std::ranges::count(known, look.picture.name)) << look.picture.name;
  }
}

TEST_F(LabelsTest, OnlyAFreeLabelOfTheSameKindIsReused) {
  Label* first = labels->ReturnLabel(LabelKind("UnlockBedLabel"));
  EXPECT_NE(labels->ReturnLabel(LabelKind("UnlockBedLabel")), first);
  first->LabelActivation(*anchor);
  first->NotUsing();
  EXPECT_NE(labels->ReturnLabel(LabelKind("UnlockNurseLabel")), first);
  // Has to come before the next call, which takes the label again: while it is still free,
  // ReturnLabelNotFromList must pass it over.
  EXPECT_NE(labels->ReturnLabelNotFromList(LabelKind("UnlockBedLabel")), first);
  EXPECT_EQ(labels->ReturnLabel(LabelKind("UnlockBedLabel")), first);
  EXPECT_TRUE(first->object().IsActive());
  EXPECT_FALSE(first->IsShown());
}

TEST_F(LabelsTest, ShowingDuringAHideWins) {
  Label& label = *labels->ReturnLabel(LabelKind("CleaningBedLabel"));
  label.LabelActivation(*anchor);
  Run(0.5);
  label.DisableLabel();
  // Stops part of the way through the hide. The half second after the new activation outlasts the
  // old hide, so if that were still running it would switch the label off.
  Run(0.2);
  label.LabelActivation(*anchor);
  Run(0.5);
  EXPECT_TRUE(label.object().IsActive());
  EXPECT_EQ(label.object().LocalScale(), Vec3(1));
  EXPECT_EQ(label.object().Position(), anchor->Position());
  label.DisableLabel();
  Run(0.5);
  EXPECT_FALSE(label.object().IsActive());
}

TEST_F(LabelsTest, ARecipeCountsDownNarrowsVanishesAndComesBack) {
  Object& label = labels->ReturnLabel(LabelKind("PillMachineLabel"))->object();
  MedicineMakingLabel& recipe = *label.Get<MedicineMakingLabel>();
  // The numbers are the amount delivered and the amount needed. The second line leaves them out
  // and needs one, as its "x1" below shows.
  const std::vector<IgridiantNeeded> whole{{MedicineType::Pill_BagIgridiant, 0, 2},
                                           {MedicineType::Pill_BottleIgridiant}};
  std::vector<IgridiantNeeded> lines = whole;
  // Adds one delivered unit and sends all lines again; a row shows what is still needed. Bags go
  // from x2 to x1, and the last one leaves nothing to show, so the whole label goes.
  const auto deliver = [&](int line) {
    ++lines[line].m_IngridiantSum;
    recipe.UpdateIngridiantRecept(lines);
    Run(0.5);
  };
  // Hidden rows are skipped, so an ingredient that is complete drops out of the result instead of
  // showing as "x0".
  const auto rows = [&] {
    std::vector<std::string> shown;
    for (const auto& row : recipe.m_Text) {
      if (row.m_Label->IsActive()) shown.push_back(row.m_Text->text);
    }
    return shown;
  };

  recipe.ActivateLabel(lines, *anchor);
  deliver(1);  // While it is still popping in.
  EXPECT_THAT(rows(), ElementsAre("x2"));
  EXPECT_TRUE(recipe.m_1SlotBackground->IsActive());
  EXPECT_FLOAT_EQ(label.Position().y, 1.6f);
  EXPECT_EQ(label.LocalScale(), Vec3(1));
  deliver(0);
  EXPECT_THAT(rows(), ElementsAre("x1"));
  deliver(0);
  EXPECT_FALSE(label.IsActive());

  // Starts again from the untouched list, so rows and background hidden earlier have to be set
  // afresh.
  recipe.ActivateLabel(whole, *anchor);
  EXPECT_THAT(rows(), ElementsAre("x2", "x1"));
  EXPECT_FALSE(recipe.m_1SlotBackground->IsActive());
}

}  // namespace
}  // namespace bedside
