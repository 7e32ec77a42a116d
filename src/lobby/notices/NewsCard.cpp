/*
 * Fills one news card and keeps the read marks: Set stores a non-empty value in Settings under the
 * item's NewsId, and IsRead looks for it there.
 */
#include "lobby/notices/NewsCard.h"

#include "platform/core/Strings.h"
#include "platform/scene/Members.h"
#include "platform/services/BackEnd.h"
#include "platform/storage/Settings.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"

namespace ql {
namespace {

std::string LongDate(DateTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    // The month names come as one comma-separated text, January first, so month 3 takes element 2.
    const std::string month = Split(Localize("MonthNames"), ',').at(unsigned(date.month()) - 1);
    // c_encoding counts from Sunday as 0, so the translated list must begin with Sunday.
    const std::string weekday = Split(Localize("WeekdayNames"), ',').at(std::chrono::weekday(day).c_encoding());
    return Localize("LongDate", int(date.year()), month, unsigned(date.day()), weekday);
}

}  // namespace

QL_COMPONENT(NewsCard);

bool NewsCard::IsRead(const NewsItem& item) {
    return !Settings::GetString(item.NewsId).empty();
}

void NewsCard::Describe(Members& members) {
    QL_FIELDS(label_title, label_time, label_msg);
}

void NewsCard::Set(const NewsItem& item) {
    label_title->SetText(item.title);
    label_time->SetText(LongDate(item.timestamp));
    label_msg->SetText(item.body);
    Settings::SetString(item.NewsId, "1");
}

}  // namespace ql
