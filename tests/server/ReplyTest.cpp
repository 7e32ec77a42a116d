/*
 * Checks how replies and dates from the server are read: values may come as themselves or as text,
 * and anything that does not fit must throw. Dates with an offset, with "Z" or without a zone all
 * have to end up as the same moment in UTC.
 */
#include "server/Reply.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "data/records/Enums.h"
#include "platform/core/DateText.h"

namespace ql {
namespace {

using namespace std::chrono_literals;

TEST(ReplyTest, ValuesReadAlikeAsThemselvesAndAsText) {
    const Reply reply = Reply::FromText(
        R"({"a":12,"b":"12","yes":true,"no":"False","big":256,"half":1.5,"none":null,"skill":"nonsense"})");
    EXPECT_EQ(reply.Read("a"), 12);
    EXPECT_EQ(reply.Read("b"), 12);
    EXPECT_TRUE(reply.Bool("yes"));
    EXPECT_FALSE(reply.Bool("no"));
    // An unknown name falls back to the first skill here, while the same text read as a number
    // below throws.
    EXPECT_EQ(reply.Name<eSkill>("skill"), eSkill::a001_Multishot);
    EXPECT_TRUE(reply.MemberOrEmpty("none").Keys().empty());
    // 256 is one more than a std::uint8_t can hold, and 1.5 would lose its fraction.
    for (const char* key : {"big", "half", "none", "skill", "absent"})
        EXPECT_ANY_THROW(reply.Read<std::uint8_t>(key)) << key;
    EXPECT_ANY_THROW(reply.Bool("a"));
    EXPECT_ANY_THROW(reply.MemberOrEmpty("absent"));
}

TEST(ReplyTest, DatesEndUpInUtc) {
    const DateTime expected = Midnight(2020, 3, 1) + 1h + 250ms;
    EXPECT_EQ(ParseDate(FormatDate(expected)), expected);
    // 21:30 plus 3:30 is 01:00 on the next day, which is 1 March because 2020 has a 29 February.
    EXPECT_EQ(ParseDate("2020-02-29T21:30:00.2500000-03:30"), expected);
    for (const char* text : {"2021-02-29", "2020-03-01T24:00:00Z", "0", ""}) EXPECT_ANY_THROW(ParseDate(text)) << text;

    // "KST-9" means nine hours ahead of UTC, so 10:00 without a zone is 01:00 UTC.
    const auto readNineHoursEast = [&] {
        setenv("TZ", "KST-9", 1);
        tzset();
        std::exit(ParseDate("2020-03-01 10:00:00.25") != expected);
    };
    // The death test runs this in a child process, so the changed time zone does not reach the
    // other tests. Exit code 0 means the dates matched.
    EXPECT_EXIT(readNineHoursEast(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ql
