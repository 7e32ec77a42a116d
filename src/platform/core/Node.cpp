/*
 * Turns YAML text into a tree of shared, immutable nodes and answers typed questions about it.
 * Parse feeds the YAML library's events to Builder, which keeps a stack of open nodes and files
 * each finished one into the container beneath it. Accessors check a node's kind and report faults
 * through Fail, which throws an AssetError led by the file and line. MergedWith and Substituted
 * build new nodes rather than edit, so nodes that share data don't affect each other. The
 * ReadValue overloads turn nodes into plain values, and As calls them.
 */
#include "platform/core/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/core/Strings.h"

namespace ql {

// The payload that copies of a node share. Of text, items and entries, only the one that fits the
// kind is filled.
struct Node::Data {
    enum class Kind { Absent, Scalar, List, Map };

    Kind kind = Kind::Absent;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    // One string shared by the nodes of a parse, so the file name isn't stored per node. Null in a
    // made-up node whose origin has no place.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class Node::Builder : public YAML::EventHandler {
public:
    explicit Builder(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

    const Node& Result() const { return result_; }

private:
    using Mark = const YAML::Mark&;
    using Tag = const std::string&;
    using Style = YAML::EmitterStyle::value;

    // A node that has begun but not ended. In a map, key holds the key that still waits for its
    // value.
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        std::optional<std::string> key;
    };

    void OnDocumentStart(Mark) override {}
    void OnDocumentEnd() override {}
    // The alias shares the payload that End stored for its anchor, so a fault in it names the line
    // of the anchor, not of the alias.
    void OnAlias(Mark, YAML::anchor_t anchor) override { Add(anchors_[anchor]); }
    void OnNull(Mark mark, YAML::anchor_t anchor) override {
        // A null still gets data, so that a fault about it can name its line.
        Begin(Data::Kind::Absent, mark, anchor);
        End();
    }
    void OnScalar(Mark mark, Tag, YAML::anchor_t anchor, const std::string& text) override {
        Begin(Data::Kind::Scalar, mark, anchor);
        open_.back().data.text = text;
        End();
    }
    void OnSequenceStart(Mark mark, Tag, YAML::anchor_t anchor, Style) override {
        Begin(Data::Kind::List, mark, anchor);
    }
    void OnSequenceEnd() override { End(); }
    void OnMapStart(Mark mark, Tag, YAML::anchor_t anchor, Style) override { Begin(Data::Kind::Map, mark, anchor); }
    void OnMapEnd() override { End(); }

    void Begin(Data::Kind kind, Mark mark, YAML::anchor_t anchor) {
        // The parser counts lines from zero.
        open_.push_back({.data = {.kind = kind, .file = file_, .line = mark.line + 1}, .anchor = anchor});
    }

    // Closes the innermost open node. It has to be popped before Add runs, because Add takes the
    // back of the stack as the parent.
    void End() {
        Node node;
        node.data_ = std::make_shared<Data>(std::move(open_.back().data));
        if (open_.back().anchor) anchors_[open_.back().anchor] = node;
        open_.pop_back();
        Add(node);
    }

    // Without an open container the node is the whole document. In a map, keys and values arrive
    // in turn: for "a: 1", the scalar "a" is kept as the key, then "1" is paired with it and the
    // key is emptied for the next pair.
    void Add(const Node& node) {
        if (open_.empty()) {
            result_ = node;
            return;
        }
        auto& [parent, anchor, key] = open_.back();
        if (parent.kind == Data::Kind::List) {
            parent.items.push_back(node);
        } else if (key) {
            parent.entries.emplace_back(*std::exchange(key, std::nullopt), node);
        } else {
            // Text makes a list, a map or a null fail as a key. A repeated key is reported at its
            // second place.
            key = node.Text();
            if (std::ranges::count(parent.entries, *key, &Entry::first)) node.Fail("\"" + *key + "\" is given twice");
        }
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
    Node result_;
};

namespace {

// Has static lifetime because operator[] returns a reference to it. It carries no place of its
// own.
const Node kAbsent;

template <class Number>
Number ReadNumber(const Node& node, std::string_view kind) {
    // The whole text must be the number: "12px" and an empty text both fail.
    const auto number = TryParse<Number>(node.Text());
    if (!number) node.Fail(fmt::format("\"{}\" is not {}", node.Text(), kind));
    return *number;
}

// A single number fills every component, so 2 becomes (2, 2, 2). A shorter list that is still
// allowed leaves the remaining components as the caller set them, so callers that lower `fewest`
// must fill the vector first. An absent node counts as an empty list and fails.
template <class Vector>
void ReadVector(const Node& node, Vector& value, int fewest = Vector::length()) {
    if (node.IsScalar()) {
        value = Vector(node.As<float>());
        return;
    }
    const int count = node.Items().size();
    if (count < fewest || count > Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < count; ++i) value[i] = node.Items()[i].As<float>();
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& file) {
    std::istringstream stream(yaml);
    Builder builder(file);
    try {
        // Reads the first document of the text only. Empty text brings no events and gives an
        // absent node.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // Only the library's own errors need a place added. An AssetError thrown by Builder
        // already has one and passes through.
        throw AssetError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.Result();
}

// Takes over the place of `origin`, so a fault in a made-up node still points at written text.
// Without one, Where gives "<nowhere>".
Node Node::Make(Data data, const Node& origin) {
    if (origin.data_) {
        data.file = origin.data_->file;
        data.line = origin.data_->line;
    }
    Node node;
    node.data_ = std::make_shared<Data>(std::move(data));
    return node;
}

Node Node::Absent(const Node& origin) {
    return Make({}, origin);
}

Node Node::Scalar(std::string text, const Node& origin) {
    return Make({.kind = Data::Kind::Scalar, .text = std::move(text)}, origin);
}

Node Node::List(std::vector<Node> items, const Node& origin) {
    return Make({.kind = Data::Kind::List, .items = std::move(items)}, origin);
}

Node Node::Map(std::vector<Entry> entries, const Node& origin) {
    return Make({.kind = Data::Kind::Map, .entries = std::move(entries)}, origin);
}

Node::operator bool() const {
    // A default node has no data at all, so the pointer is tested before the kind, here and in the
    // three tests below.
    return data_ && data_->kind != Data::Kind::Absent;
}
bool Node::IsScalar() const {
    return data_ && data_->kind == Data::Kind::Scalar;
}
bool Node::IsList() const {
    return data_ && data_->kind == Data::Kind::List;
}
bool Node::IsMap() const {
    return data_ && data_->kind == Data::Kind::Map;
}

// Unlike Items and Entries, this also fails on an absent node. The reference points into the
// shared data, so some node must keep that alive.
const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return data_->text;
}

const std::vector<Node>& Node::Items() const {
    static const std::vector<Node> kNone;
    // Comes before the kind check, so that a missing list can be looped over like an empty one.
    if (!*this) return kNone;
    if (!IsList()) Fail("expected a list");
    return data_->items;
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> kNone;
    if (!*this) return kNone;
    if (!IsMap()) Fail("expected keys and values");
    return data_->entries;
}

// An absent node has no entries, so lookups can be chained through missing keys. On a scalar or a
// list, Entries throws.
const Node& Node::operator[](std::string_view key) const {
    const auto entry = std::ranges::find(Entries(), key, &Entry::first);
    return entry == Entries().end() ? kAbsent : entry->second;
}

const Node& Node::At(std::string_view key) const {
    const Node& value = (*this)[key];
    // A key with a null value counts as missing too. The fault is reported at this map, since the
    // absent value may have no place.
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (!std::ranges::count(keys, key)) value.Fail(fmt::format("unknown key \"{}\"", key));
    }
}

// Laying {b: {y: 3}, c: 4} over {a: 1, b: {x: 2}} gives {a: 1, b: {x: 2, y: 3}, c: 4}. Known keys
// keep their position and new ones go to the end. Lists are replaced whole, and a null in
// `changes` replaces what was there.
Node Node::MergedWith(const Node& changes) const {
    if (!IsMap() || !changes.IsMap()) return changes;
    std::vector<Entry> entries = Entries();
    for (const auto& [key, value] : changes.Entries()) {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        if (entry == entries.end()) {
            entries.emplace_back(key, value);
        } else {
            entry->second = entry->second.MergedWith(value);
        }
    }
    return Map(std::move(entries), changes);
}

// Rebuilds lists and maps from the bottom up, each at its old place; keys are not substituted.
// `values` must be a map or absent.
Node Node::Substituted(const Node& values) const {
    if (IsList()) {
        std::vector<Node> items;
        for (const Node& item : Items()) items.push_back(item.Substituted(values));
        return List(std::move(items), *this);
    }
    if (IsMap()) {
        std::vector<Entry> entries;
        for (const auto& [key, value] : Entries()) entries.emplace_back(key, value.Substituted(values));
        return Map(std::move(entries), *this);
    }
    if (!IsScalar() || Text().find('$') == std::string::npos) return *this;
    std::string text = Text();
    for (const auto& [name, value] : values.Entries()) {
        // A text that is just "$name" becomes the node itself, so it can turn into a list or a
        // map. Inside a longer text only scalars fit: with n = 5, "x$(n)" becomes "x5". Names
        // without an entry stay as written.
        if (Text() == "$" + name) return value;
        if (value.IsScalar()) text = ReplaceAll(std::move(text), "$(" + name + ")", value.Text());
    }
    return Scalar(std::move(text), *this);
}

std::string Node::Where() const {
    return data_ && data_->file ? fmt::format("{}:{}", *data_->file, data_->line) : "<nowhere>";
}

void Node::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", Where(), problem));
}

void ReadValue(const Node& node, bool& value) {
    // Only these two spellings pass; "yes" and "True" fail.
    if (node.Text() != "true" && node.Text() != "false") node.Fail("expected true or false");
    value = node.Text() == "true";
}

void ReadValue(const Node& node, int& value) {
    value = ReadNumber<int>(node, "a whole number");
}
void ReadValue(const Node& node, float& value) {
    value = ReadNumber<float>(node, "a number");
}
void ReadValue(const Node& node, std::string& value) {
    value = node.Text();
}
void ReadValue(const Node& node, Vec2& value) {
    ReadVector(node, value);
}
void ReadValue(const Node& node, Vec3& value) {
    // Cleared first because a list of two numbers leaves z untouched.
    ReadVector(node, value = Vec3(0), 2);
}
void ReadValue(const Node& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadValue(const Node& node, Color& value) {
    if (node.IsList()) {
        // Starting from ones leaves alpha at 1 when the list has three numbers. A scalar skips
        // this branch, so 112233 is read as hex and not as one number for every channel.
        Vec4 channels(1);
        ReadVector(node, channels, 3);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto color = Color::FromHex(node.Text());
    if (!color) node.Fail(fmt::format("\"{}\" is not a colour", node.Text()));
    value = *color;
}

}  // namespace ql
