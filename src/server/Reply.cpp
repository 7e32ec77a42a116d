/*
 * Reads typed values out of a JSON object by turning each into text first, so that 5 and "5" read
 * alike. At rejects a missing key and Text rejects null, and the typed readers parse what Text
 * gives. Nested objects come back as a new Reply under the same rules.
 */
#include "server/Reply.h"

#include <cctype>
#include <stdexcept>

#include "platform/core/DateText.h"

namespace ql {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for a negative char, which a byte of UTF-8 text can be; hence the cast.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

Reply::Reply(Json object) : object_(std::move(object)) {
    if (!object_.is_object()) throw std::invalid_argument("The server's reply is not a JSON object");
}

Reply Reply::FromText(const std::string& json) {
    // The parser's own errors quote the text, which may hold the cipher key.
    return Reply(Json::parse(json, nullptr, /*allow_exceptions=*/false));
}

const Reply::Json& Reply::At(const std::string& key) const {
    if (!Has(key)) throw std::invalid_argument("The server's reply lacks \"" + key + '"');
    return object_[key];
}

std::vector<std::string> Reply::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : object_.items()) keys.push_back(member.key());
    return keys;
}

std::string Reply::Text(const std::string& key) const {
    const Json& value = At(key);
    if (value.is_null()) throw std::invalid_argument("The server's reply has no value for \"" + key + '"');
    // A string comes without its quotes; dump turns true into "true" and an object into its JSON.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Reply::Bool(const std::string& key) const {
    const std::string text = LowerCase(Trim(Text(key)));
    if (text != "true" && text != "false") throw std::invalid_argument('"' + key + "\" is neither true nor false");
    return text == "true";
}

DateTime Reply::Date(const std::string& key) const {
    return ParseDate(Text(key));
}

Reply Reply::MemberOrEmpty(const std::string& key) const {
    // Null counts as empty, but a missing key still throws.
    return At(key).is_null() ? Reply(Json::object()) : Member(key);
}

std::map<std::string, int> Reply::Counts() const {
    std::map<std::string, int> counts;
    for (const std::string& key : Keys()) counts[key] = Read(key);
    return counts;
}

}  // namespace ql
