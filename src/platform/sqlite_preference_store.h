/// Keeps the preferences in `preferences.db` of a data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/preference_store.h"

namespace bedside {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  /// Whether a key is one that the program writes; rows under other keys are not taken from a damaged store, nor
  /// under keys that are not text.
  using KeyCheck = std::function<bool(std::string_view key)>;
  /// Text without control characters.
  static bool IsTextKey(std::string_view key);

  /// Makes the folder if need be, and holds it until destroyed. A damaged store is moved aside, and a new one begun
  /// with every row that could still be read; a damaged log is copied beside it before what it can give is kept.
  /// Throws StorageError, leaving the store as it is, when another copy of the game holds the folder or the store is
  /// locked, read-only or on a full disk.
  explicit SqlitePreferenceStore(const std::filesystem::path& data_folder, KeyCheck is_ours = {});
  ~SqlitePreferenceStore() override;

  PreferenceValues ReadAll() override;
  void Write(const PreferenceChanges& changes) override;
  std::string RecoveryNotice() const override { return recovery_notice_; }

 private:
  class FolderLock;
  class Database;
  class Checkpointer;

  struct Row {
    int type = 0;
    int64_t integer = 0;
    double number = 0;
    std::string text;
  };
  struct Salvage {
    std::map<std::string, Row> rows;
    std::vector<std::string> lost;  ///< Keys whose rows did not read.
    bool complete = false;
  };

  /// Copies a log that would lose saves when it is replayed, and says what it loses.
  void KeepADamagedLog();
  void Open();
  std::filesystem::path RecoveredFile() const { return file_.string() + ".recovered"; }
  Salvage ReadWhatReads();
  void Recover();
  /// The name that the damaged store is kept under.
  std::string MoveAside();

  std::filesystem::path file_;
  KeyCheck is_ours_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<Checkpointer> checkpointer_;  ///< Goes before the database it folds into.
  std::string recovery_notice_;
};

}  // namespace bedside
