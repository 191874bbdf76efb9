/// The kinds of world label. content/tables/labels.yaml lists them all, each under its layout and with its picture;
/// a kind is its place in that list.
#pragma once

#include <span>
#include <string_view>

namespace bedside {

enum class LabelEnum : int {};

/// The kinds' names, in the order of the table.
std::span<const std::string_view> LabelKindNames();
std::string_view NameOf(LabelEnum kind);
/// The kind of that name; throws ContentError for a name that the table does not list.
LabelEnum LabelKind(std::string_view name);

}  // namespace bedside
