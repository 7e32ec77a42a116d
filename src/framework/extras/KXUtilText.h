#pragma once

#include <array>
#include <string>

#include "data/records/EnumText.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/ui/text/Localization.h"

namespace ql {

struct ErrorString {
    std::string error;
};

/// Helpers that format, filter and parse texts.
namespace KXUtil {

/// The one shared buffer, emptied.
std::string& KXString();

/// Replaces {0}, {1} and so on.
template <class... Args>
std::string Format(std::string_view strMessage, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> values{Localization::ToText(args)...};
    return KXString() = Localization::Fill(strMessage, values);
}

/// "1,234,567"; "0" for anything less.
std::string GetThousandCommaText(int data);
std::string GetFloatToPercent(float _f);
int GetNumberLen(int iNum);
/// Korean here means whole syllables.
std::string GetStringOnlyKorean(std::string_view _strText);
std::string GetStringOnlyEnglish(std::string_view _strText);
/// Whether it is nothing but Korean, English and digits.
bool IsValidString(std::string_view _strText);
DateTime UnixTimeToDateTime(double unixTime);

template <NamedEnum T>
T CheerSoundStringToEnum(std::string_view _strTypeName) {
    return ParseEnumIgnoringBlanks<T>(_strTypeName).value_or(T{});
}

/// Logs an error for a text that names no member.
template <NamedEnum T>
T StringToEnum(std::string_view strEnum, std::string_view strErrorLog) {
    if (!ParseEnumIgnoringBlanks<T>(strEnum)) ql::Log::Error("{}(Enum:{})", strErrorLog, strEnum);
    return CheerSoundStringToEnum<T>(strEnum);
}

template <NamedEnum T, class... Args>
T FormatStringToEnum(std::string_view _strTypeName, const Args&... args) {
    return CheerSoundStringToEnum<T>(Format(_strTypeName, args...));
}

}  // namespace KXUtil
}  // namespace ql
