/// Reads content's YAML (the subset that content_reader.h lists) straight into the tree, one pass, keeping lines.
#include "engine/data/content_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <unordered_map>

namespace bedside {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsFlowIndicator(char c) { return c == ',' || c == '[' || c == ']' || c == '{' || c == '}'; }
bool IsNull(std::string_view text) {
  return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

class ContentNode::Data::Reader {
 public:
  Reader(std::string_view text, std::shared_ptr<const std::string> file) : text_(text), file_(std::move(file)) {}

  ContentNode Document() {
    if (const void* nul = std::memchr(text_.data(), '\0', text_.size())) {
      pos_ = static_cast<const char*>(nul) - text_.data();
      Fail(static_cast<int>(std::count(text_.begin(), text_.begin() + pos_, '\n')) + 1, "a NUL character");
    }
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = line_start_ = 3;
    NextContent();
    if (AtEnd()) return Blank("", 1);
    ContentNode root = Entry(-1, "", 0, 0, true);
    NextContent();
    if (!AtEnd()) FailUnexpected();
    return root;
  }

 private:
  /// Where the reader is; kept to look ahead and come back.
  struct Mark {
    size_t pos;
    int line;
    size_t line_start;
  };
  struct Anchor {
    std::shared_ptr<const Data> data;  // none while its value is still being read
    int height = 0;                    // how many levels the value holds below itself
  };

  // The cursor. Skip never passes a line break; NextLine passes one.
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  bool AtBreak() const { return AtEnd() || Peek() == '\n'; }
  /// A blank, a line break or the end, `ahead` characters on.
  bool SeparatorAt(size_t ahead) const {
    return pos_ + ahead >= text_.size() || IsBlank(Peek(ahead)) || Peek(ahead) == '\n';
  }
  bool AtComment() const { return Peek() == '#' && (pos_ == line_start_ || IsBlank(text_[pos_ - 1])); }
  int Column() const { return static_cast<int>(pos_ - line_start_); }
  bool FirstOnLine() const { return std::all_of(text_.begin() + line_start_, text_.begin() + pos_, IsBlank); }
  void Skip(size_t count = 1) { pos_ += count; }
  void NextLine() {
    ++pos_;
    ++line_;
    line_start_ = pos_;
  }
  Mark Here() const { return {pos_, line_, line_start_}; }
  void Back(const Mark& mark) {
    pos_ = mark.pos;
    line_ = mark.line;
    line_start_ = mark.line_start;
  }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) Skip();
  }
  void SkipComment() {
    if (AtComment()) pos_ = std::min(text_.find('\n', pos_), text_.size());
  }
  bool AtSequenceEntry() const { return Peek() == '-' && SeparatorAt(1); }
  bool AtDocumentMarker() const {
    const std::string_view rest = text_.substr(pos_);
    return Column() == 0 && (rest.starts_with("---") || rest.starts_with("...")) && SeparatorAt(3);
  }

  /// Past blanks, comments and line ends inside brackets, where tabs are only space.
  void SkipFlowSpace() {
    for (;;) {
      SkipBlanks();
      SkipComment();
      if (AtEnd() || Peek() != '\n') return;
      NextLine();
    }
  }

  /// The same outside brackets, to the next thing to read; refuses a tab that indents it.
  void NextContent() {
    SkipFlowSpace();
    if (!AtEnd() && FirstOnLine() &&
        text_.substr(line_start_, pos_ - line_start_).find('\t') != std::string_view::npos) {
      Fail(line_, "a tab indents this line; indent with spaces");
    }
  }

  [[noreturn]] void Fail(int line, std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", *file_, line, message));
  }

  [[noreturn]] void FailUnexpected() const {
    if (AtEnd()) Fail(line_, "the text ends too soon");
    if (AtDocumentMarker()) Fail(line_, "one file holds one document: '---' and '...' are not read");
    if (Peek() == ':') Fail(line_, "a stray ':' (text that holds ': ' needs quotes)");
    if (Peek() == '!') Fail(line_, "tags ('!') are not read");
    if (Peek() == '?' && SeparatorAt(1)) Fail(line_, "'?' keys are not read");
    const std::string_view rest =
        text_.substr(pos_, std::min<size_t>(text_.find_first_of(" \t\n", pos_), pos_ + 20) - pos_);
    Fail(line_, fmt::format("unexpected '{}'", rest));
  }

  void CheckDepth(int depth) {
    if (depth > kMaxDepth) Fail(line_, "nested too deeply");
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
  ContentNode Scalar(const std::string& key, int line, std::string text) const {
    auto data = New(Kind::Scalar, key, line);
    data->text = std::move(text);
    return ContentNode(std::move(data));
  }
  ContentNode PlainScalar(const std::string& key, int line, std::string text) const {
    return IsNull(text) ? Blank(key, line) : Scalar(key, line, std::move(text));
  }

  static bool Has(const std::vector<ContentNode>& members, const std::string& key) {
    return std::ranges::any_of(members, [&](const ContentNode& member) { return member.data_->key == key; });
  }
  void AddMember(Data& map, ContentNode member) const {
    if (Has(map.children, member.data_->key)) {
      Fail(member.data_->line, fmt::format("key '{}' is given twice", member.data_->key));
    }
    map.children.push_back(std::move(member));
  }

  // Block structure

  /// A value after "key:" (`item` false) or "-" or at the top (`item` true), whose lines must be further in than
  /// `indent`. A member keeps its key's line; an item takes the line where it starts.
  ContentNode Entry(int indent, const std::string& key, int line, int depth, bool item) {
    CheckDepth(depth);
    SkipBlanks();
    if (item) line = line_;
    if (Peek() != '&') return EntryAfterAnchor(indent, key, line, depth, item, false);
    const std::string name = ReadName();
    SkipBlanks();
    return Anchored(name, depth, [&] { return EntryAfterAnchor(indent, key, line, depth, item, true); });
  }

  ContentNode EntryAfterAnchor(int indent, const std::string& key, int line, int depth, bool item, bool anchored) {
    if (!AtBreak() && !AtComment()) return Node(indent, key, line, depth, item && !anchored);
    NextContent();
    if (!AtEnd() && Column() > indent) return Node(indent, key, item && !anchored ? line_ : line, depth, true);
    if (!AtEnd() && !item && Column() == indent && AtSequenceEntry()) return Sequence(indent, key, line, depth);
    return Blank(key, line);
  }

  /// The value that starts here; `collections` lets a block list or map start on this line.
  ContentNode Node(int indent, const std::string& key, int line, int depth, bool collections) {
    const char c = Peek();
    if (AtSequenceEntry()) {
      if (!collections) Fail(line_, "a list cannot start on this line; begin it on the next");
      return Sequence(Column(), key, line, depth);
    }
    if (c == '[' || c == '{') {
      ContentNode node = Flow(key, line, depth);
      SkipBlanks();
      if (Peek() == ':') Fail(line_, "a list or map cannot be a key");
      return node;
    }
    if (c == '*') return Alias(key, line, depth);
    if (c == '|' || c == '>') return BlockText(indent, key, line);
    if (c == '&') Fail(line_, "one value takes one anchor");
    if (AtDocumentMarker() || !(c == '\'' || c == '"' || AtPlainStart(false))) FailUnexpected();
    if (c == '\'' || c == '"') {
      const Mark start = Here();
      std::string text = ReadQuoted();
      const bool one_line = line_ == start.line;
      SkipBlanks();
      if (!one_line || !(Peek() == ':' && SeparatorAt(1))) return Scalar(key, line, std::move(text));
      Back(start);
    } else if (!AtKey()) {
      return PlainScalar(key, line, ReadPlain(indent, false));
    }
    if (!collections) Fail(line_, "a map cannot start on this line (text that holds ': ' needs quotes)");
    return Map(Column(), key, line, depth);
  }

  /// Whether a "key:" starts here.
  bool AtKey() {
    if (Peek() == '\'' || Peek() == '"') {
      const Mark start = Here();
      ReadQuoted();
      const bool same_line = line_ == start.line;
      SkipBlanks();
      const bool key = same_line && Peek() == ':' && SeparatorAt(1);
      Back(start);
      return key;
    }
    if (!AtPlainStart(false)) return false;
    const size_t end = PlainEnd(false);
    return end < text_.size() && text_[end] == ':';
  }

  /// Reads "key:" up to and past the colon.
  std::string ReadKey() {
    std::string key;
    if (Peek() == '\'' || Peek() == '"') {
      key = ReadQuoted();
    } else {
      const size_t end = TrimmedEnd(PlainEnd(false));
      key = text_.substr(pos_, end - pos_);
      pos_ = end;
    }
    SkipBlanks();
    Skip();  // the ':'
    return key;
  }

  ContentNode Map(int column, const std::string& key, int line, int depth) {
    const auto data = New(Kind::Map, key, line);
    for (;;) {
      const int key_line = line_;
      const std::string name = ReadKey();
      AddMember(*data, Entry(column, name, key_line, depth + 1, false));
      NextContent();
      if (AtEnd()) break;
      if (!FirstOnLine()) FailUnexpected();
      if (Column() < column) break;
      if (Column() > column) Fail(line_, "this line is further in than the keys of its map");
      if (AtSequenceEntry()) Fail(line_, "a list item among the keys of a map");
      if (!AtKey()) {
        if (AtDocumentMarker() || (Peek() != '\'' && Peek() != '"' && !AtPlainStart(false))) FailUnexpected();
        Fail(line_, "a line among the keys of a map should be 'key: value'");
      }
    }
    return ContentNode(data);
  }

  ContentNode Sequence(int column, const std::string& key, int line, int depth) {
    const auto data = New(Kind::List, key, line);
    for (;;) {
      Skip();  // the '-'
      data->children.push_back(Entry(column, key, line_, depth + 1, true));
      NextContent();
      if (AtEnd()) break;
      if (!FirstOnLine()) FailUnexpected();
      if (Column() < column) break;
      if (Column() > column) Fail(line_, "this line is further in than the items of its list");
      if (!AtSequenceEntry()) break;
    }
    return ContentNode(data);
  }

  // Scalars

  /// Whether plain text may start here: not at an indicator, but "-5", "-x" or ":x" are text.
  bool AtPlainStart(bool flow) const {
    const char c = Peek();
    if (AtEnd() || IsBlank(c) || c == '\n') return false;
    if (c == '-' || c == '?' || c == ':') {
      return !SeparatorAt(1) && !(flow && IsFlowIndicator(Peek(1)));
    }
    return std::strchr(",[]{}#&*!|>'\"%@`", c) == nullptr;
  }

  /// Where plain text that starts here ends on this line: at the line's end, a comment, ": ", or in brackets at a
  /// comma or a bracket. Trailing blanks are included.
  size_t PlainEnd(bool flow) const {
    size_t i = pos_;
    for (; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '\n') break;
      if (c == '#' && i > pos_ && IsBlank(text_[i - 1])) break;
      if (flow && IsFlowIndicator(c)) break;
      if (c == ':') {
        const char next = i + 1 < text_.size() ? text_[i + 1] : '\n';
        if (IsBlank(next) || next == '\n' || (flow && IsFlowIndicator(next))) break;
      }
    }
    return i;
  }
  size_t TrimmedEnd(size_t end) const {
    while (end > pos_ && IsBlank(text_[end - 1])) --end;
    return end;
  }

  /// Past a line break and any blank lines after it, to the next line's first non-blank; counts the blank lines.
  int FoldBreak() {
    int blank_lines = 0;
    NextLine();
    for (;;) {
      SkipBlanks();
      if (AtEnd() || Peek() != '\n') return blank_lines;
      ++blank_lines;
      NextLine();
    }
  }

  /// Plain text, which goes on over lines that are further in than `indent` (in brackets, over any lines): a line
  /// break reads as a space, and each blank line as a line break.
  std::string ReadPlain(int indent, bool flow) {
    size_t end = PlainEnd(flow);
    std::string text(text_.substr(pos_, TrimmedEnd(end) - pos_));
    pos_ = TrimmedEnd(end);
    while (end < text_.size() && text_[end] == '\n') {
      const Mark after_text = Here();
      pos_ = end;
      const int blank_lines = FoldBreak();
      const bool goes_on =
          !AtEnd() && !AtComment() && !AtDocumentMarker() &&
          (flow ? !IsFlowIndicator(Peek()) && !(Peek() == ':' && (SeparatorAt(1) || IsFlowIndicator(Peek(1))))
                : Column() > indent && !(Peek() == ':' && SeparatorAt(1)));
      if (!goes_on) {
        Back(after_text);
        break;
      }
      end = PlainEnd(flow);
      text += blank_lines == 0 ? std::string(" ") : std::string(blank_lines, '\n');
      text += text_.substr(pos_, TrimmedEnd(end) - pos_);
      pos_ = TrimmedEnd(end);
    }
    return text;
  }

  /// 'Single' or "double" quoted text, which may go on over lines as plain text does.
  std::string ReadQuoted() {
    const char quote = Peek();
    const int open_line = line_;
    Skip();
    std::string text;
    size_t kept = 0;  // what a line's trailing blanks are trimmed back to: escapes and folds stay
    for (;;) {
      if (AtEnd()) Fail(open_line, fmt::format("the {} opened here is never closed", quote));
      const char c = Peek();
      if (c == quote) {
        if (quote == '"' || Peek(1) != '\'') break;
        text += '\'';
        Skip(2);
        kept = text.size();
      } else if (c == '\n') {
        text.resize(std::max(kept, text.find_last_not_of(" \t") + 1));
        const int blank_lines = FoldBreak();
        text += blank_lines == 0 ? std::string(" ") : std::string(blank_lines, '\n');
        kept = text.size();
      } else if (c == '\\' && quote == '"') {
        Skip();
        if (Peek() == '\n') {
          text.append(FoldBreak(), '\n');
        } else {
          ReadEscape(text);
        }
        kept = text.size();
      } else {
        text += c;
        Skip();
      }
    }
    Skip();
    return text;
  }

  /// The character after a backslash, and its digits.
  void ReadEscape(std::string& text) {
    const char c = Peek();
    static constexpr std::string_view kFrom = "0abt\tnvfre \"/\\",
                                      kTo = std::string_view("\0\a\b\t\t\n\v\f\r\x1B \"/\\", 14);
    if (const size_t simple = kFrom.find(c); !AtEnd() && simple != std::string_view::npos) {
      text += kTo[simple];
      Skip();
      return;
    }
    const std::pair<char, uint32_t> kNamed[] = {{'N', 0x85}, {'_', 0xA0}, {'L', 0x2028}, {'P', 0x2029}};
    for (const auto& [name, code] : kNamed) {
      if (c == name) {
        AppendUtf8(text, code);
        Skip();
        return;
      }
    }
    const size_t digits = c == 'x' ? 2 : c == 'u' ? 4 : c == 'U' ? 8 : 0;
    if (digits == 0) Fail(line_, fmt::format("unknown escape '\\{}'", AtBreak() ? std::string() : std::string(1, c)));
    uint32_t code = 0;
    for (size_t i = 1; i <= digits; ++i) {
      const char digit = Peek(i);
      const int value =
          std::isxdigit(static_cast<unsigned char>(digit))
              ? (std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : (digit | 0x20) - 'a' + 10)
              : -1;
      if (value < 0) Fail(line_, fmt::format("'\\{}' needs {} hexadecimal digits", c, digits));
      code = code << 4 | static_cast<uint32_t>(value);
    }
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail(line_, fmt::format("'\\{}' is no character", c));
    AppendUtf8(text, code);
    Skip(digits + 1);
  }

  /// Literal (|) or folded (>) text on the lines below, with an optional chomping (+ keeps the trailing line breaks,
  /// - drops them all) and indentation indicator, in either order.
  ContentNode BlockText(int indent, const std::string& key, int line) {
    const bool folded = Peek() == '>';
    Skip();
    char chomping = 0;
    int content_indent = -1;
    for (int i = 0; i < 2; ++i) {
      if ((Peek() == '+' || Peek() == '-') && !chomping) {
        chomping = Peek();
        Skip();
      } else if (Peek() >= '1' && Peek() <= '9' && content_indent < 0) {
        content_indent = std::max(0, indent) + (Peek() - '0');
        Skip();
      }
    }
    SkipBlanks();
    SkipComment();
    if (!AtBreak()) FailUnexpected();
    if (!AtEnd()) NextLine();
    if (content_indent < 0) content_indent = DetectIndent(indent);

    struct Line {
      std::string_view text;
      bool blank;
      bool broken;  // ends in a line break
    };
    std::vector<Line> lines;
    while (!AtEnd()) {
      size_t spaces = 0;
      while (pos_ + spaces < text_.size() && text_[pos_ + spaces] == ' ') ++spaces;
      const bool blank = pos_ + spaces >= text_.size() || text_[pos_ + spaces] == '\n';
      if (blank && spaces <= static_cast<size_t>(content_indent)) {
        pos_ += spaces;
        lines.push_back({{}, true, !AtEnd()});
      } else if (spaces >= static_cast<size_t>(content_indent)) {
        const size_t end = std::min(text_.find('\n', pos_), text_.size());
        lines.push_back({text_.substr(pos_ + content_indent, end - pos_ - content_indent), false, end < text_.size()});
        pos_ = end;
      } else {
        break;  // the line belongs to what follows
      }
      if (!AtEnd()) NextLine();
    }

    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const Line& l) { return !l.blank; });
    const size_t body = lines.rend() - last;  // lines up to the last that holds text
    std::string text;
    bool after_text = false, after_indented = false;
    int blank_lines = 0;
    for (size_t i = 0; i < body; ++i) {
      if (lines[i].blank) {
        ++blank_lines;
        continue;
      }
      const bool indented = IsBlank(lines[i].text.front());
      if (!after_text) {
        text.append(blank_lines, '\n');
      } else if (folded && !indented && !after_indented) {
        text += blank_lines == 0 ? std::string(" ") : std::string(blank_lines, '\n');
      } else {
        text.append(blank_lines + 1, '\n');
      }
      text += lines[i].text;
      after_text = true;
      after_indented = indented;
      blank_lines = 0;
    }
    if (chomping != '-' && body > 0 && lines[body - 1].broken) text += '\n';
    if (chomping == '+') {
      text.append(std::count_if(lines.begin() + body, lines.end(), [](const Line& l) { return l.broken; }), '\n');
    }
    return Scalar(key, line, std::move(text));
  }

  /// Block text is as far in as its first line that holds text; with none further in than `indent`, it is empty.
  int DetectIndent(int indent) {
    const Mark start = Here();
    size_t deepest_blank = 0;
    int found = indent + 1;
    while (!AtEnd()) {
      size_t spaces = 0;
      while (pos_ + spaces < text_.size() && text_[pos_ + spaces] == ' ') ++spaces;
      pos_ += spaces;
      if (!AtBreak()) {
        if (static_cast<int>(spaces) > indent) {
          if (deepest_blank > spaces) Fail(line_, "a blank line above this block text is further in than its text");
          found = static_cast<int>(spaces);
        }
        break;
      }
      deepest_blank = std::max(deepest_blank, spaces);
      if (!AtEnd()) NextLine();
    }
    Back(start);
    return found;
  }

  // Anchors and aliases

  /// After '&' or '*': up to a blank, a line break or a flow indicator.
  std::string ReadName() {
    const char sigil = Peek();
    Skip();
    const size_t start = pos_;
    while (!AtEnd() && !IsBlank(Peek()) && Peek() != '\n' && !IsFlowIndicator(Peek())) Skip();
    if (pos_ == start) Fail(line_, fmt::format("'{}' needs a name", sigil));
    return std::string(text_.substr(start, pos_ - start));
  }

  /// Reads a value under an anchor, and keeps it for the aliases after it.
  template <class ReadValue>
  ContentNode Anchored(const std::string& name, int depth, ReadValue read) {
    anchors_[name] = Anchor{};
    const int outer_deepest = deepest_;
    deepest_ = depth;
    ContentNode node = read();
    anchors_[name] = Anchor{node.data_, deepest_ - depth};
    deepest_ = std::max(outer_deepest, deepest_);
    return node;
  }

  /// The anchored value again, under this key and line.
  ContentNode Alias(const std::string& key, int line, int depth) {
    const int alias_line = line_;
    const std::string name = ReadName();
    const auto found = anchors_.find(name);
    if (found == anchors_.end()) Fail(alias_line, fmt::format("no anchor '&{}' comes before '*{}'", name, name));
    if (!found->second.data) Fail(alias_line, fmt::format("'*{}' stands inside the value that it names", name));
    if (depth + found->second.height > kMaxDepth) Fail(alias_line, "nested too deeply");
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

  // Flow collections

  ContentNode FlowNode(const std::string& key, int line, int depth) {
    CheckDepth(depth);
    if (Peek() != '&') return FlowNodeAfterAnchor(key, line, depth, false);
    const std::string name = ReadName();
    SkipFlowSpace();
    return Anchored(name, depth, [&] { return FlowNodeAfterAnchor(key, line, depth, true); });
  }

  ContentNode FlowNodeAfterAnchor(const std::string& key, int line, int depth, bool anchored) {
    const char c = Peek();
    if (c == '[' || c == '{') return Flow(key, line, depth);
    if (c == '\'' || c == '"') return Scalar(key, line, ReadQuoted());
    if (c == '*' && !anchored) return Alias(key, line, depth);
    if (c == '|' || c == '>') Fail(line_, "block text cannot stand inside brackets");
    if (AtPlainStart(true)) return PlainScalar(key, line, ReadPlain(-1, true));
    if (anchored && (AtEnd() || c == ',' || c == ']' || c == '}')) return Blank(key, line);
    if (c == ',') Fail(line_, "a value is missing before ','");
    FailUnexpected();
  }

  /// [a, b] or {a: b, c: d}; a list may hold "key: value" pairs as maps of one member.
  ContentNode Flow(const std::string& key, int line, int depth) {
    const bool is_map = Peek() == '{';
    const char close = is_map ? '}' : ']';
    const int open_line = line_;
    Skip();
    const auto data = New(is_map ? Kind::Map : Kind::List, key, line);
    for (;;) {
      SkipFlowSpace();
      if (AtEnd()) Fail(open_line, fmt::format("the '{}' opened here is never closed", is_map ? '{' : '['));
      if (Peek() == close) break;
      if (is_map) {
        FlowMember(*data, depth + 1);
      } else {
        FlowItem(*data, depth + 1);
      }
      SkipFlowSpace();
      if (AtEnd()) Fail(open_line, fmt::format("the '{}' opened here is never closed", is_map ? '{' : '['));
      if (Peek() == close) break;
      if (Peek() != ',') {
        Fail(line_, line_ == open_line ? fmt::format("expected ',' or '{}' here", close)
                                       : fmt::format("expected ',' or '{}' here, for the '{}' of line {}", close,
                                                     is_map ? '{' : '[', open_line));
      }
      Skip();
    }
    Skip();
    return ContentNode(data);
  }

  /// A key inside braces, or of a pair inside brackets.
  std::string ReadFlowKey() {
    if (Peek() == '\'' || Peek() == '"') return ReadQuoted();
    if (Peek() == '[' || Peek() == '{') Fail(line_, "a list or map cannot be a key");
    if (Peek() == '&' || Peek() == '*') Fail(line_, "a key cannot be anchored or an alias");
    if (Peek() == ',') Fail(line_, "a key is missing before ','");
    if (Peek() == ':' && (SeparatorAt(1) || IsFlowIndicator(Peek(1)))) Fail(line_, "a key is missing before ':'");
    if (!AtPlainStart(true)) FailUnexpected();
    const size_t end = TrimmedEnd(PlainEnd(true));
    std::string key(text_.substr(pos_, end - pos_));
    pos_ = end;
    return key;
  }

  /// The value after a key's ':' inside brackets, or blank where there is none.
  ContentNode FlowValue(const std::string& key, int line, int depth) {
    SkipFlowSpace();
    if (Peek() != ':') return Blank(key, line);
    Skip();
    SkipFlowSpace();
    if (AtEnd() || Peek() == ',' || Peek() == '}' || Peek() == ']') return Blank(key, line);
    return FlowNode(key, line, depth);
  }

  void FlowMember(Data& map, int depth) {
    CheckDepth(depth);
    const int key_line = line_;
    const std::string key = ReadFlowKey();
    AddMember(map, FlowValue(key, key_line, depth));
  }

  void FlowItem(Data& list, int depth) {
    const int line = line_;
    std::string key;
    if (Peek() == '\'' || Peek() == '"') {
      std::string text = ReadQuoted();
      SkipBlanks();
      if (Peek() != ':') {
        CheckDepth(depth);
        list.children.push_back(Scalar(list.key, line, std::move(text)));
        return;
      }
      key = std::move(text);
    } else if (const size_t end = PlainEnd(true); AtPlainStart(true) && end < text_.size() && text_[end] == ':') {
      key = ReadFlowKey();
    } else {
      list.children.push_back(FlowNode(list.key, line, depth));
      return;
    }
    CheckDepth(depth);
    const auto pair = New(Kind::Map, list.key, line);
    pair->children.push_back(FlowValue(key, line, depth + 1));
    list.children.push_back(ContentNode(pair));
  }

  std::string_view text_;
  std::shared_ptr<const std::string> file_;
  size_t pos_ = 0;
  int line_ = 1;
  size_t line_start_ = 0;
  int deepest_ = 0;  // the deepest level read so far, which tells an anchor how deep its value goes
  std::unordered_map<std::string, Anchor> anchors_;
  std::map<std::pair<const Data*, std::string>, std::shared_ptr<const Data>> rekeyed_;
};

ContentNode ContentNode::Data::Read(std::string_view text, std::shared_ptr<const std::string> file) {
  if (text.find('\r') == std::string_view::npos) return Reader(text, std::move(file)).Document();
  std::string unix_text;  // line breaks as "\n" only
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      unix_text += text[i];
    } else if (i + 1 == text.size() || text[i + 1] != '\n') {
      unix_text += '\n';
    }
  }
  return Reader(unix_text, std::move(file)).Document();
}

}  // namespace bedside
