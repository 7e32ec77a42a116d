/*
 * Formats numbers as text, filters text by kind of character, and turns Unix seconds into a time.
 * The filters share Keeping, which cuts UTF-8 into whole characters and asks a predicate about
 * each. KXString hands out one shared buffer and empties it on every call, so text reached through
 * an earlier reference is lost.
 */
#include "framework/extras/KXUtilText.h"

#include "data/records/Truncate.h"
#include "platform/core/Global.h"

namespace ql::KXUtil {
namespace {

struct Buffer {
    std::string m_strBuilder;
};

// In UTF-8, characters compare as their bytes do.
bool IsKorean(std::string_view character) {
    return character >= "가" && character <= "힣";
}

bool IsEnglish(std::string_view character) {
    return (character >= "a" && character <= "z") || (character >= "A" && character <= "Z");
}

bool IsKoreanEnglishOrDigit(std::string_view character) {
    return IsKorean(character) || IsEnglish(character) || (character >= "0" && character <= "9");
}

std::string Keeping(bool (*wanted)(std::string_view), std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        // Bytes of the form 10xxxxxx continue a character, so a Korean syllable's three bytes are
        // judged and kept together.
        size_t length = 1;
        while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
        if (wanted(text.substr(0, length))) kept += text.substr(0, length);
        text.remove_prefix(length);
    }
    return kept;
}

}  // namespace

std::string& KXString() {
    return Global<Buffer>().m_strBuilder.erase();
}

std::string GetThousandCommaText(int data) {
    std::string text = std::to_string(std::max(data, 0));
    // Works from the right, so that a comma doesn't shift the places still to come: 1234567 gets
    // one at 4, then at 1. Stopping above 0 keeps 123456 from starting with a comma.
    for (int place = std::ssize(text) - 3; place > 0; place -= 3) text.insert(place, 1, ',');
    return text;
}

std::string GetFloatToPercent(float _f) {
    return std::to_string(TruncatedProduct(_f, 100));
}

int GetNumberLen(int iNum) {
    return std::to_string(iNum).size();
}

std::string GetStringOnlyKorean(std::string_view _strText) {
    return Keeping(IsKorean, _strText);
}

std::string GetStringOnlyEnglish(std::string_view _strText) {
    return Keeping(IsEnglish, _strText);
}

// Valid if the filter drops nothing, so an empty text passes too.
bool IsValidString(std::string_view _strText) {
    return Keeping(IsKoreanEnglishOrDigit, _strText) == _strText;
}

DateTime UnixTimeToDateTime(double unixTime) {
    return DateTime(std::chrono::round<DateTime::duration>(std::chrono::duration<double>(unixTime)));
}

}  // namespace ql::KXUtil
