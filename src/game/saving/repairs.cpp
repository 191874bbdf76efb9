/*
 * Joins the notes with spaces, leaving out text already contained, even as part of a longer note.
 */
#include "game/saving/repairs.h"

#include "engine/core/per_app.h"

namespace bedside {
namespace {

AppStatic<std::string> notes;

}  // namespace

void NoteRepair(const std::string& text) {
  if (notes->find(text) != std::string::npos) return;
  *notes += notes->empty() ? text : " " + text;
}

std::string Repairs() { return notes; }

}  // namespace bedside
