/// Floors as scenes, and the checking of their files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/content.h"

namespace bedside {

/// content/floors/floor_N.yaml, whether it is there or not.
std::filesystem::path FloorFile(int number);
/// The highest N of the files content/floors/floor_N.yaml: the floors there are.
int FloorCount();
/// content/floors/floor_N.yaml, for the floors that have one.
std::vector<std::filesystem::path> FloorFiles();
/// Whether floor N has its file.
bool HasFloor(int number);
/// How many floors have files from the first up, with none missing between: those that can be played in turn.
int FloorsInTurn();

/// Makes the floor a scene of the application, under its name ("1_Floor"), in place of any other of that number.
std::string RegisterFloor(const ContentNode& file);

/// Opens the floor, and answers "file:line: rule" for each mistake and breach of a content rule.
std::vector<std::string> CheckFloor(const ContentNode& file);

}  // namespace bedside
