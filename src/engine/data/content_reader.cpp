/// Builds content's tree from the events of libyaml, which does the lexing, and refuses what content_reader.h lists.
#include "engine/data/content_reader.h"

#include <fmt/format.h>
#include <yaml.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

namespace bedside {

namespace {

bool IsNull(std::string_view text) {
  return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

int LineOf(const yaml_mark_t& mark) { return static_cast<int>(mark.line) + 1; }

}  // namespace

class ContentNode::Data::Reader {
 public:
  Reader(std::string_view text, std::shared_ptr<const std::string> file) : text_(text), file_(std::move(file)) {
    yaml_parser_initialize(&parser_);
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text_.data()), text_.size());
  }
  ~Reader() {
    if (has_event_) yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }
  Reader(const Reader&) = delete;

  ContentNode Document() {
    if (const void* nul = std::memchr(text_.data(), '\0', text_.size())) {
      const auto at = static_cast<const char*>(nul) - text_.data();
      Fail(static_cast<int>(std::count(text_.begin(), text_.begin() + at, '\n')) + 1, "a NUL character");
    }
    Next();  // the stream's start
    Next();
    if (event_.type == YAML_STREAM_END_EVENT) return Blank("", 1);
    CheckDocumentStart();
    Next();
    ContentNode root = Node("", 0, 0);
    Next();
    if (!event_.data.document_end.implicit) FailDocuments();
    Next();
    if (event_.type != YAML_STREAM_END_EVENT) FailDocuments();
    return root;
  }

 private:
  struct Anchor {
    std::shared_ptr<const Data> data;  // none while its value is still being read
    int height = 0;                    // how many levels the value holds below itself
  };

  /// Takes the next event, or fails with the parser's complaint and its line.
  void Next() {
    if (std::exchange(has_event_, false)) yaml_event_delete(&event_);
    if (yaml_parser_parse(&parser_, &event_)) {
      has_event_ = true;
      return;
    }
    const int line = LineOf(parser_.problem_mark);
    const std::string_view problem = parser_.problem ? parser_.problem : "unreadable text";
    if (LineStartsWithTab(line)) Fail(line, "a tab indents this line; indent with spaces");
    if (parser_.context && LineOf(parser_.context_mark) != line) {
      Fail(line, fmt::format("{}, {} of line {}", problem, parser_.context, LineOf(parser_.context_mark)));
    }
    Fail(line, parser_.context ? fmt::format("{}, {}", problem, parser_.context) : std::string(problem));
  }

  bool LineStartsWithTab(int line) const {
    size_t start = 0;
    for (int at = 1; at < line; ++at) {
      start = text_.find('\n', start);
      if (start == std::string_view::npos) return false;
      ++start;
    }
    const size_t content = text_.find_first_not_of(" \t", start);
    return content != std::string_view::npos && text_.substr(start, content - start).find('\t') != std::string::npos;
  }

  int Line() const { return LineOf(event_.start_mark); }

  [[noreturn]] void Fail(int line, std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", *file_, line, message));
  }
  [[noreturn]] void FailDocuments() const { Fail(Line(), "one file holds one document: '---' and '...' are not read"); }

  void CheckDocumentStart() const {
    const auto& start = event_.data.document_start;
    if (start.version_directive || start.tag_directives.start != start.tag_directives.end) {
      Fail(Line(), "directives ('%') are not read");
    }
    if (!start.implicit) FailDocuments();
  }

  void CheckDepth(int depth) {
    if (depth > kMaxDepth) Fail(Line(), "nested too deeply");
    deepest_ = std::max(deepest_, depth);
  }

  std::shared_ptr<Data> New(Kind kind, const std::string& key, int line) const {
    auto data = std::make_shared<Data>();
    data->kind = kind;
    data->file = file_;
    data->line = line;
    data->key = key;
    return data;
  }
  ContentNode Blank(const std::string& key, int line) const { return ContentNode(New(Kind::Blank, key, line)); }

  void AddMember(Data& map, ContentNode member) const {
    const std::string& key = member.data_->key;
    if (std::ranges::any_of(map.children, [&](const ContentNode& other) { return other.data_->key == key; })) {
      Fail(member.data_->line, fmt::format("key '{}' is given twice", key));
    }
    map.children.push_back(std::move(member));
  }

  static const yaml_char_t* TagOf(const yaml_event_t& event) {
    switch (event.type) {
      case YAML_SCALAR_EVENT: return event.data.scalar.tag;
      case YAML_SEQUENCE_START_EVENT: return event.data.sequence_start.tag;
      case YAML_MAPPING_START_EVENT: return event.data.mapping_start.tag;
      default: return nullptr;
    }
  }
  static const yaml_char_t* AnchorOf(const yaml_event_t& event) {
    switch (event.type) {
      case YAML_SCALAR_EVENT: return event.data.scalar.anchor;
      case YAML_SEQUENCE_START_EVENT: return event.data.sequence_start.anchor;
      case YAML_MAPPING_START_EVENT: return event.data.mapping_start.anchor;
      default: return nullptr;
    }
  }

  /// The value of the current event. A member keeps its key's `line`; an item (`line` 0) takes the line where it
  /// starts.
  ContentNode Node(const std::string& key, int line, int depth) {
    CheckDepth(depth);
    if (line == 0) line = Line();
    if (TagOf(event_)) Fail(Line(), "tags ('!') are not read");
    if (event_.type == YAML_ALIAS_EVENT) return Alias(key, line, depth);
    const yaml_char_t* anchor = AnchorOf(event_);
    if (!anchor) return Unanchored(key, line, depth);
    const std::string name(reinterpret_cast<const char*>(anchor));
    anchors_[name] = Anchor{};
    const int outer_deepest = deepest_;
    deepest_ = depth;
    ContentNode node = Unanchored(key, line, depth);
    anchors_[name] = Anchor{node.data_, deepest_ - depth};
    deepest_ = std::max(outer_deepest, deepest_);
    return node;
  }

  ContentNode Unanchored(const std::string& key, int line, int depth) {
    switch (event_.type) {
      case YAML_SCALAR_EVENT: {
        const auto& scalar = event_.data.scalar;
        std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        if (scalar.style == YAML_PLAIN_SCALAR_STYLE && IsNull(text)) return Blank(key, line);
        auto data = New(Kind::Scalar, key, line);
        data->text = std::move(text);
        return ContentNode(std::move(data));
      }
      case YAML_SEQUENCE_START_EVENT: {
        const auto data = New(Kind::List, key, line);
        for (Next(); event_.type != YAML_SEQUENCE_END_EVENT; Next()) {
          data->children.push_back(Node(key, 0, depth + 1));
        }
        return ContentNode(data);
      }
      case YAML_MAPPING_START_EVENT: {
        const auto data = New(Kind::Map, key, line);
        for (Next(); event_.type != YAML_MAPPING_END_EVENT; Next()) {
          CheckDepth(depth + 1);
          const std::string name = Key();
          const int key_line = Line();
          Next();
          AddMember(*data, Node(name, key_line, depth + 1));
        }
        return ContentNode(data);
      }
      default: Fail(Line(), "unexpected text");
    }
  }

  /// The text of the key that the current event is.
  std::string Key() const {
    if (event_.type == YAML_SEQUENCE_START_EVENT || event_.type == YAML_MAPPING_START_EVENT) {
      Fail(Line(), "a list or map cannot be a key");
    }
    if (event_.type == YAML_ALIAS_EVENT || AnchorOf(event_)) Fail(Line(), "a key cannot be anchored or an alias");
    if (TagOf(event_)) Fail(Line(), "tags ('!') are not read");
    if (event_.start_mark.index < text_.size() && text_[event_.start_mark.index] == '?') {
      Fail(Line(), "'?' keys are not read");
    }
    const auto& scalar = event_.data.scalar;
    return std::string(reinterpret_cast<const char*>(scalar.value), scalar.length);
  }

  /// The anchored value again, under this key and line.
  ContentNode Alias(const std::string& key, int line, int depth) {
    const std::string name(reinterpret_cast<const char*>(event_.data.alias.anchor));
    const auto found = anchors_.find(name);
    if (found == anchors_.end()) Fail(Line(), fmt::format("no anchor '&{}' comes before '*{}'", name, name));
    if (!found->second.data) Fail(Line(), fmt::format("'*{}' stands inside the value that it names", name));
    if (depth + found->second.height > kMaxDepth) Fail(Line(), "nested too deeply");
    deepest_ = std::max(deepest_, depth + found->second.height);
    auto copy = std::make_shared<Data>(*found->second.data);
    if (copy->kind == Kind::List) {
      for (ContentNode& item : copy->children) item = ContentNode(Rekeyed(item.data_, key));
    }
    copy->key = key;
    copy->line = line;
    return ContentNode(std::move(copy));
  }

  /// An item keeps its list's key, so an aliased list's items, and theirs, take the key of the place of use.
  std::shared_ptr<const Data> Rekeyed(const std::shared_ptr<const Data>& data, const std::string& key) {
    if (data->key == key) return data;
    std::shared_ptr<const Data>& done = rekeyed_[{data.get(), key}];
    if (done) return done;
    auto copy = std::make_shared<Data>(*data);
    copy->key = key;
    if (copy->kind == Kind::List) {
      for (ContentNode& item : copy->children) item = ContentNode(Rekeyed(item.data_, key));
    }
    done = copy;
    return done;
  }

  std::string_view text_;
  std::shared_ptr<const std::string> file_;
  yaml_parser_t parser_;
  yaml_event_t event_{};
  bool has_event_ = false;
  int deepest_ = 0;  // the deepest level read so far, which tells an anchor how deep its value goes
  std::unordered_map<std::string, Anchor> anchors_;
  std::map<std::pair<const Data*, std::string>, std::shared_ptr<const Data>> rekeyed_;
};

ContentNode ContentNode::Data::Read(std::string_view text, std::shared_ptr<const std::string> file) {
  return Reader(text, std::move(file)).Document();
}

}  // namespace bedside
