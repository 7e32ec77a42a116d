#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/records/EnumText.h"
#include "platform/core/Clock.h"
#include "platform/core/Strings.h"

namespace ql {

/// Changes the ASCII letters only.
std::string LowerCase(std::string_view text);

/// A JSON object from the back end, whose values may come as themselves or as text.
/// A key that is missing or null, or a value that doesn't parse, throws.
class Reply {
public:
    using Json = nlohmann::ordered_json;

    explicit Reply(Json object);
    static Reply FromText(const std::string& json);

    const Json& Whole() const { return object_; }
    bool Has(const std::string& key) const { return object_.contains(key); }
    /// The member as it is; it may be null.
    const Json& At(const std::string& key) const;
    /// The keys, in the order sent.
    std::vector<std::string> Keys() const;

    std::string Text(const std::string& key) const;
    template <class Number = int>
    Number Read(const std::string& key) const {
        return Parse<Number>(Text(key));
    }
    bool Bool(const std::string& key) const;
    DateTime Date(const std::string& key) const;
    /// An unknown name reads as the first member.
    template <NamedEnum E>
    E Name(const std::string& key) const {
        return ParseEnumIgnoringBlanks<E>(Text(key)).value_or(E{});
    }
    /// A member that is an object, or the JSON text of one.
    Reply Member(const std::string& key) const { return FromText(Text(key)); }
    /// The same, with null for an empty one.
    Reply MemberOrEmpty(const std::string& key) const;
    /// The whole object, as numbers by key.
    std::map<std::string, int> Counts() const;

private:
    Json object_;
};

}  // namespace ql
