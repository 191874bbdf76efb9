/// The preferences in memory, and the system that hands each frame's changes to the store.
#include "engine/io/preferences.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/preference_store.h"

namespace bedside {
namespace {

// Keeps the preferences in a map in memory and collects the keys changed since the last successful
// write in a second one. The static functions all go through one cache per application, which
// reads the store when it is created. Setters touch memory only; a frame's end, a pause or a quit
// hands the collected changes to the store in one call. A failed write keeps them and holds back
// the frame-end attempts for two seconds of real time.
constexpr double kRetrySeconds = 2;
/// After every other system, so that what they save belongs to the same frame.
constexpr int kLastOrder = 1000;

/// Without a store, values last as long as the application.
class PreferenceCache final : public System {
 public:
  PreferenceCache() : store_(Service<PreferenceStore>()) {
    if (store_) values_ = store_->ReadAll();
  }

  const PreferenceValues& Values() const { return values_; }

  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  }

  template <class T>
  void Set(std::string_view key, T value) {
    // An equal value of the same type is no change, so setting it every frame causes no writes.
    // Find gives null for another type, so going from int 1 to float 1 is recorded.
    if (const T* old = Find<T>(key); old && *old == value) return;
    changes_[std::string(key)] = values_[std::string(key)] = std::move(value);
  }

  void Delete(const std::string& key) {
    // The empty optional means deletion. It replaces a value still waiting to be written, and a
    // later Set replaces it in turn.
    if (values_.erase(key) > 0) changes_[key].reset();
  }

  void RetryThisFrame() { retry_at_ = 0; }
  bool IsWriting() const { return failure_.empty(); }
  bool IsAllWritten() const { return changes_.empty() && failure_.empty(); }
  std::string Problem() const { return failure_.empty() && store_ ? store_->RecoveryNotice() : failure_; }

  int Order() const override { return kLastOrder; }
  void OnFrameEnd() override {
    if (Time::RealtimeSinceStartup() >= retry_at_) Write();
  }
  // Ignores the retry delay, since no further frame may come to write in.
  void OnPause() override { Write(); }
  void OnQuit() override { Write(); }

 private:
  /// Changes that could not be written stay, and go with the next ones.
  void Write() {
    if (changes_.empty()) return;
    try {
      if (store_) store_->Write(changes_);
      // Reached only when the store has taken everything; an exception skips both clears, so the
      // changes stay. Without a store they are dropped here, while values_ still holds them.
      changes_.clear();
      failure_.clear();
    } catch (const StorageError& error) {
      retry_at_ = Time::RealtimeSinceStartup() + kRetrySeconds;
      // The exchange returns the previous message, so a run of failures is logged once, at its
      // start.
      if (std::exchange(failure_, error.what()).empty()) Log::Error(failure_);
    }
  }

  PreferenceStore* store_;
  PreferenceValues values_;
  PreferenceChanges changes_;
  std::string failure_;
  double retry_at_ = 0;
};

PreferenceCache& Cache() { return PerApp<PreferenceCache>(); }

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Cache().Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Cache().Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = Cache().Find<float>(key);
  return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) { Cache().Set(key, std::move(value)); }
void Preferences::SetInt(std::string_view key, int value) { Cache().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Cache().Set(key, value); }

bool Preferences::HasKey(std::string_view key) { return Cache().Values().contains(key); }

std::vector<std::string> Preferences::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Cache().Values()) keys.push_back(entry.first);
  return keys;
}

void Preferences::DeleteKey(std::string_view key) { Cache().Delete(std::string(key)); }

void Preferences::DeleteAll() {
  // Keys returns a copy, so erasing from the map does not disturb this loop.
  for (const std::string& key : Keys()) Cache().Delete(key);
}

void Preferences::Save() { Cache().RetryThisFrame(); }

bool Preferences::IsWriting() { return Cache().IsWriting(); }
bool Preferences::IsAllWritten() { return Cache().IsAllWritten(); }

std::string Preferences::Problem() { return Cache().Problem(); }

}  // namespace bedside
