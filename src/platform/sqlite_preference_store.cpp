/// The preference store on SQLite, whose write-ahead log makes a frame's changes cheap to commit and safe from a kill.
#include "platform/sqlite_preference_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "engine/io/files.h"
#include "platform/write_ahead_log.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;

/// A lock held by another program is waited for at the start; during play the write is retried later instead.
constexpr int kOpeningPatienceMs = 250;

/// The log is folded into the store once it holds this many pages, and cut back to this size once it has been, so that
/// the store needs little room beyond its own: a full disk refuses no write that fits into the log's old space. The
/// folding waits for the disk twice, so it is done beside the game.
/// The log starts again from its beginning only when all of it was folded before a commit. So a commit that finds the
/// log this long first sees it folded whole, waiting for the folding beside the game or, when that has not begun, as
/// on a busy machine, folding it itself: however late the thread, the log never holds more than this many pages and
/// one save.
constexpr int kLogCheckpointPages = 16;
constexpr int kLogLimitBytes = 128 * 1024;

/// The store's version, written at each start, and by the folding beside the game to start the log again.
constexpr const char* kSetVersion = "PRAGMA user_version = 1";

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value)";

/// Keys that a damaged store lost, named in the notice before the rest are counted.
constexpr size_t kLostKeysNamed = 3;

class DamagedStore : public StorageError {
 public:
  using StorageError::StorageError;
};

const char* Explain(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "is locked by another program";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return "is read-only or cannot be opened";
    case SQLITE_FULL:
    case SQLITE_IOERR: return "cannot be written: the disk is full or failing";
    default: return "cannot be used";
  }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
int Bind(sqlite3_stmt* statement, int index, int number) { return sqlite3_bind_int(statement, index, number); }
int Bind(sqlite3_stmt* statement, int index, float number) { return sqlite3_bind_double(statement, index, number); }

}  // namespace

/// The system drops the lock with the process, however that ends, so it is never stale.
class SqlitePreferenceStore::FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
      if (!error) error.assign(errno, std::generic_category());
      throw StorageError(fmt::format("The data folder {} cannot be opened: {}.", folder.string(), error.message()));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(descriptor_);
      throw StorageError(fmt::format("Bedside is already running with the data folder {}.", folder.string()));
    }
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor_); }

 private:
  int descriptor_;
};

/// A connection whose failures are exceptions.
class SqlitePreferenceStore::Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  explicit Database(const fs::path& file) : file_(file) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(code);
  }

  sqlite3* Connection() { return connection_.get(); }
  void Run(const char* sql) { Check(sqlite3_exec(Connection(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(Connection(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  /// True while there is a row to read.
  bool Step(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) return true;
    sqlite3_reset(statement.get());
    if (code != SQLITE_DONE) Check(code);
    return false;
  }

  void Check(int code) {
    if (code == SQLITE_OK) return;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
      throw DamagedStore(fmt::format("The saved game {} is damaged.", file_.string()));
    }
    throw StorageError(
        fmt::format("The saved game {} {} ({}).", file_.string(), Explain(code), sqlite3_errmsg(Connection())));
  }

 private:
  fs::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, sqlite3_close};
};

/// Folds the log into the store on a connection and a thread of its own whenever a commit leaves the log long. The
/// folding is one that the log survives a kill in the middle of; it holds up the game only when the next save comes
/// before it is done, and one that fails, as on a full disk, is tried again before the next commit.
class SqlitePreferenceStore::Checkpointer {
 public:
  Checkpointer(Database& writer, const fs::path& file) : writer_(writer), connection_(file) {
    // A first read finds the log, so that the folding has it at hand.
    connection_.Run(fmt::format("PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {}; "
                                "PRAGMA wal_autocheckpoint = 0; SELECT count(*) FROM sqlite_schema",
                                kLogLimitBytes)
                        .c_str());
    // In place of the writer's own folding after its commits.
    sqlite3_wal_hook(writer_.Connection(), &Checkpointer::Committed, this);
    thread_ = std::thread([this] { Work(); });
  }
  Checkpointer(const Checkpointer&) = delete;
  /// Waits for a folding under way, so that the writer's connection is the last and its closing folds the rest.
  ~Checkpointer() {
    sqlite3_wal_hook(writer_.Connection(), nullptr, nullptr);
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  /// Before a commit: a log that has grown long is folded whole first, so that the commit starts it again from its
  /// beginning. Waits for a folding under way; one that the thread has not begun yet is done here instead.
  /// The lock is not held while folding: a commit takes the writer's connection first and then the lock, in its hook.
  void FoldIfTooLong() {
    if (log_pages_ < kLogCheckpointPages) return;
    {
      std::unique_lock lock(mutex_);
      folded_.wait(lock, [this] { return !folding_; });
      if (whole_) return;
      wanted_ = false;
      folding_ = true;
    }
    const bool whole = FoldWith(writer_);
    {
      const std::lock_guard lock(mutex_);
      folding_ = false;
      whole_ = whole;
    }
  }

 private:
  /// True when the whole log is in the store.
  static bool FoldWith(Database& database) {
    int log_pages = 0, folded_pages = 0;
    const int code =
        sqlite3_wal_checkpoint_v2(database.Connection(), "main", SQLITE_CHECKPOINT_PASSIVE, &log_pages, &folded_pages);
    return code == SQLITE_OK && folded_pages == log_pages;
  }

  static int Committed(void* self, sqlite3*, const char*, int log_pages) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    checkpointer.log_pages_ = log_pages;
    if (log_pages >= kLogCheckpointPages) {
      {
        const std::lock_guard lock(checkpointer.mutex_);
        checkpointer.wanted_ = true;
        checkpointer.whole_ = false;
      }
      checkpointer.wake_.notify_one();
    }
    return SQLITE_OK;
  }

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return wanted_ || stopping_; });
      if (stopping_) return;
      wanted_ = false;
      folding_ = true;
      lock.unlock();
      // Whatever stops it, a reader or the disk, the writer folds the rest itself before its next commit.
      const bool whole = FoldWith(connection_);
      // The write that starts the log again from its beginning waits for the disk once more, to make its header
      // safe: done here with a write that changes nothing, the next save only adds to the log.
      if (whole) {
        sqlite3_exec(connection_.Connection(), fmt::format("BEGIN IMMEDIATE; {}; COMMIT", kSetVersion).c_str(), nullptr,
                     nullptr, nullptr);
        if (sqlite3_get_autocommit(connection_.Connection()) == 0) {
          sqlite3_exec(connection_.Connection(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
      }
      lock.lock();
      folding_ = false;
      whole_ = whole;
      folded_.notify_all();
    }
  }

  Database& writer_;
  int log_pages_ = 0;  ///< Only the writer's thread uses it: the pages in the log after the last commit.
  Database connection_;
  std::mutex mutex_;
  std::condition_variable wake_, folded_;
  /// Whether a folding is asked for or under way, and whether the log has been folded whole since the last commit that
  /// left it long.
  bool wanted_ = false, folding_ = false, whole_ = false, stopping_ = false;
  std::thread thread_;
};

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& data_folder, KeyCheck is_ours)
    : file_(fs::absolute(data_folder / "preferences.db")),
      is_ours_([is_ours = std::move(is_ours)](std::string_view key) {
        return IsTextKey(key) && (!is_ours || is_ours(key));
      }),
      lock_(std::make_unique<FolderLock>(file_.parent_path())) {
  // A recovery cut short after the damaged store was moved aside: what it had read is complete once its journal is
  // gone.
  std::error_code error;
  const fs::path recovered = RecoveredFile();
  if (!fs::exists(file_, error) && fs::exists(recovered, error) &&
      !fs::exists(recovered.string() + "-journal", error)) {
    fs::rename(recovered, file_, error);
  }
  KeepADamagedLog();
  try {
    Open();
  } catch (const DamagedStore&) {
    Recover();
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { checkpointer_.reset(); }

bool SqlitePreferenceStore::IsTextKey(std::string_view key) {
  if (key.empty()) return false;
  for (size_t at = 0; at < key.size();) {
    const auto lead = static_cast<unsigned char>(key[at]);
    if (lead < 0x20 || lead == 0x7f) return false;
    // The length of a character from its first byte; a lone continuation byte or an overlong start is not text.
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xc2 && lead < 0xe0 ? 2
                          : lead >= 0xe0 && lead < 0xf0 ? 3
                          : lead >= 0xf0 && lead < 0xf5 ? 4
                                                        : 0;
    if (length == 0 || at + length > key.size()) return false;
    for (size_t next = at + 1; next < at + length; ++next) {
      if ((static_cast<unsigned char>(key[next]) & 0xc0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

void SqlitePreferenceStore::KeepADamagedLog() {
  const fs::path log = file_.string() + "-wal";
  const std::optional<std::string> bytes = ReadFile(log);
  if (!bytes) return;
  const LogCheck check = CheckWriteAheadLog(*bytes, ReadFile(file_).value_or(""));
  if (!check.damaged()) return;

  // Opening replays the log up to the damage and then writes over the rest, so the copy is taken first.
  std::error_code error;
  std::string kept = log.string() + ".damaged";
  for (int number = 2; fs::exists(kept, error); ++number) kept = fmt::format("{}.damaged{}", log.string(), number);
  fs::copy_file(log, kept, error);
  const bool one = check.lost_saves == 1;
  recovery_notice_ =
      fmt::format("Your last {} could not be read back from the disk, so your game goes back to before {}.",
                  one ? "save" : fmt::format("{} saves", check.lost_saves), one ? "it" : "them");
  if (!error) recovery_notice_ += fmt::format(" The damaged part is kept as {}.", fs::path(kept).filename().string());
}

void SqlitePreferenceStore::Open() {
  checkpointer_.reset();
  database_ = std::make_unique<Database>(file_);
  sqlite3* connection = database_->Connection();
  // Found out before the first read, which would leave read-only side files behind to spoil later starts.
  if (sqlite3_db_readonly(connection, "main") == 1) {
    throw StorageError(fmt::format("The saved game {} is read-only.", file_.string()));
  }
  sqlite3_busy_timeout(connection, kOpeningPatienceMs);

  // Until the store is known to be sound, closing must not fold the log into it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (const auto check = database_->Prepare("PRAGMA integrity_check(1)");
      !database_->Step(check) || ColumnText(check.get(), 0) != "ok") {
    database_->Check(SQLITE_CORRUPT);
  }
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // Setting the version is a real write: a store that cannot take one fails now, not after an hour of play. It folds a
  // long log left by the last run in place, before the folding beside the game takes over, so that the first commit
  // of play finds the log no longer than any other does.
  database_->Run(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {};"
                             "PRAGMA wal_autocheckpoint = {}; BEGIN IMMEDIATE; {}; {}; COMMIT",
                             kLogLimitBytes, kLogCheckpointPages, kCreateTable, kSetVersion)
                     .c_str());
  checkpointer_ = std::make_unique<Checkpointer>(*database_, file_);
  sqlite3_busy_timeout(connection, 0);
}

SqlitePreferenceStore::Salvage SqlitePreferenceStore::ReadWhatReads() {
  Salvage salvage;
  sqlite3* raw = nullptr;
  sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(raw, sqlite3_close);
  if (!raw) return salvage;
  // The damaged file is kept as it was found, log and all.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(raw, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);

  // Rows after a damaged page may still read from the other end; the index names even the keys whose rows are gone.
  const auto scan = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& take) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
      take(statement);
      code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE;
  };
  const auto keep = [&](sqlite3_stmt* row) {
    std::string key = ColumnText(row, 0);
    if (salvage.rows.contains(key)) return;
    Row& kept = salvage.rows[std::move(key)];
    kept.type = sqlite3_column_type(row, 1);
    kept.number = sqlite3_column_double(row, 1);
    kept.integer = sqlite3_column_int64(row, 1);
    kept.text = ColumnText(row, 1);
  };
  salvage.complete = scan("SELECT key, value FROM preferences NOT INDEXED", keep);
  if (!salvage.complete) scan("SELECT key, value FROM preferences NOT INDEXED ORDER BY rowid DESC", keep);
  std::set<std::string, std::less<>> indexed;
  const bool index_whole = scan("SELECT key FROM preferences ORDER BY key", [&](sqlite3_stmt* row) {
    if (std::string key = ColumnText(row, 0); is_ours_(key)) indexed.insert(std::move(key));
  });

  // A damaged page can give a row whose key is a piece of some value, or cut short: a key that the index does not
  // know, or that the program would never write, was not saved.
  std::erase_if(salvage.rows,
                [&](const auto& row) { return !is_ours_(row.first) || (index_whole && !indexed.contains(row.first)); });
  for (const std::string& key : indexed) {
    if (!salvage.rows.contains(key)) salvage.lost.push_back(key);
  }
  salvage.complete = salvage.complete && salvage.lost.empty();
  return salvage;
}

void SqlitePreferenceStore::Recover() {
  checkpointer_.reset();
  database_.reset();
  const Salvage salvage = ReadWhatReads();

  // What could be read goes into a file of its own before the damaged one is moved aside; a kill before it takes the
  // damaged one's place leaves it to be put there at the next start.
  const fs::path fresh = RecoveredFile();
  std::error_code error;
  for (const char* suffix : {"", "-journal"}) fs::remove(fresh.string() + suffix, error);
  {
    Database database(fresh);
    database.Run(fmt::format("BEGIN IMMEDIATE; {}", kCreateTable).c_str());
    const auto put = database.Prepare("INSERT INTO preferences(key, value) VALUES(?, ?)");
    for (const auto& [key, row] : salvage.rows) {
      database.Check(Bind(put.get(), 1, key));
      switch (row.type) {
        case SQLITE_INTEGER: database.Check(sqlite3_bind_int64(put.get(), 2, row.integer)); break;
        case SQLITE_FLOAT: database.Check(sqlite3_bind_double(put.get(), 2, row.number)); break;
        case SQLITE_NULL: database.Check(sqlite3_bind_null(put.get(), 2)); break;
        default: database.Check(Bind(put.get(), 2, row.text));
      }
      database.Step(put);
    }
    database.Run("COMMIT");
  }
  const std::string aside = MoveAside();
  fs::rename(fresh, file_, error);
  if (error) {
    throw StorageError(
        fmt::format("The saved game {} was damaged and what could be read of it cannot be put in its "
                    "place: {}.",
                    file_.string(), error.message()));
  }
  Open();

  // What the log lost is told first: the rest is about what was left.
  const std::string from_the_log = recovery_notice_.empty() ? "" : recovery_notice_ + " ";
  if (salvage.complete) {
    recovery_notice_ = fmt::format(
        "Your saved game was damaged, but all of it could still be read, so nothing {}was lost. The damaged file is "
        "kept as {}.",
        from_the_log.empty() ? "" : "more ", aside);
  } else if (salvage.rows.empty()) {
    recovery_notice_ =
        fmt::format("Your saved game was damaged, so a new one was started. The old one is kept as {}.", aside);
  } else {
    std::string lost;
    for (size_t index = 0; index < salvage.lost.size() && index < kLostKeysNamed; ++index) {
      lost += fmt::format("{}\"{}\"", index == 0 ? "" : ", ", salvage.lost[index]);
    }
    if (salvage.lost.size() > kLostKeysNamed) lost += fmt::format(" and {} more", salvage.lost.size() - kLostKeysNamed);
    recovery_notice_ = fmt::format(
        "Your saved game was damaged. {} entries were saved from it; {}. The damaged file is kept as {}.",
        salvage.rows.size(), lost.empty() ? "some of the rest could not be read" : "lost were " + lost, aside);
  }
  recovery_notice_ = from_the_log + recovery_notice_;
}

std::string SqlitePreferenceStore::MoveAside() {
  checkpointer_.reset();
  database_.reset();
  std::error_code error;
  std::string aside = file_.string() + ".corrupt";
  for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.corrupt{}", file_.string(), number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string part = file_.string() + suffix;
    if (fs::exists(part, error)) fs::rename(part, aside + suffix, error);
    if (error) {
      throw StorageError(
          fmt::format("The saved game {} is damaged and cannot be moved aside: {}.", file_.string(), error.message()));
    }
  }
  return fs::path(aside).filename().string();
}

PreferenceValues SqlitePreferenceStore::ReadAll() {
  PreferenceValues values;
  const auto rows = database_->Prepare("SELECT key, value FROM preferences");
  while (database_->Step(rows)) {
    std::string key = ColumnText(rows.get(), 0);
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_NULL:  // What a float that is not a number is stored as.
        break;
      case SQLITE_INTEGER: values.emplace(std::move(key), sqlite3_column_int(rows.get(), 1)); break;
      case SQLITE_FLOAT:
        values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(rows.get(), 1)));
        break;
      default: values.emplace(std::move(key), ColumnText(rows.get(), 1));
    }
  }
  return values;
}

void SqlitePreferenceStore::Write(const PreferenceChanges& changes) {
  const auto put = database_->Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  const auto remove = database_->Prepare("DELETE FROM preferences WHERE key = ?");
  checkpointer_->FoldIfTooLong();
  try {
    database_->Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
      const auto& statement = value ? put : remove;
      database_->Check(Bind(statement.get(), 1, key));
      if (value) database_->Check(std::visit([&](const auto& held) { return Bind(put.get(), 2, held); }, *value));
      database_->Step(statement);
    }
    database_->Run("COMMIT");
  } catch (const StorageError&) {
    sqlite3_exec(database_->Connection(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace bedside
