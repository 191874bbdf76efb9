/// Enumerations whose enumerators content files write by name. A list macro gives `X(Name)` for each, in order:
///
///     #define FRUITS(X) X(Apple) X(Pear)
///     enum class Fruit { BEDSIDE_ENUMERATORS(FRUITS) };
///     constexpr std::array kFruitNames{BEDSIDE_ENUMERATOR_NAMES(FRUITS)};
#pragma once

#include <string_view>

#define BEDSIDE_AS_ENUMERATOR(name) name,
#define BEDSIDE_AS_NAME(name) std::string_view(#name),
#define BEDSIDE_ENUMERATORS(LIST) LIST(BEDSIDE_AS_ENUMERATOR)
#define BEDSIDE_ENUMERATOR_NAMES(LIST) LIST(BEDSIDE_AS_NAME)
