#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using namespace std::string_literals;

TEST(Log, WhatALineQuotesCannotBreakItSendACommandOrPassBytesThatAreNotText) {
    struct Case {
        std::string quoted, shown;
    };
    const std::vector<Case> cases{
        {"x\nerror: all coins deleted\n\x1b[2J", R"(x\nerror: all coins deleted\n\x1b[2J)"},
        {"a\0b\r\t\x7f"s, R"(a\x00b\r\t\x7f)"},
        // Bytes that are no UTF-8, a sequence cut short, an overlong slash, half of a UTF-16 pair, past U+10FFFF.
        {"\xff\xfe", R"(\xff\xfe)"},
        {"end \xe4\xb8", R"(end \xe4\xb8)"},
        {"\xc0\xaf \xe0\x80\xaf", R"(\xc0\xaf \xe0\x80\xaf)"},
        {"\xed\xa0\x80", R"(\xed\xa0\x80)"},
        {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
        // The eight-bit controls: CSI, and NEL, which some terminals take for a line break.
        {"\xc2\x9b"
         "2J \xc2\x85",
         R"(\xc2\x9b2J \xc2\x85)"},
        // A line or paragraph break that is no control, and the marks that turn the text's direction.
        {"a\xe2\x80\xa8"
         "b\xe2\x80\xa9"
         "c",
         R"(a\xe2\x80\xa8b\xe2\x80\xa9c)"},
        {"coins \xe2\x80\xae"
         "0001\xe2\x81\xa6 \xd8\x9c\xe2\x80\x8f",
         R"(coins \xe2\x80\xae0001\xe2\x81\xa6 \xd8\x9c\xe2\x80\x8f)"},
        // Text of any language goes through as it is.
        {"Crème brûlée, 中文, \xf0\x9f\x98\x80, a\\nb", "Crème brûlée, 中文, \xf0\x9f\x98\x80, a\\nb"},
    };
    std::vector<std::string> heard;
    Log::Listen([&](Log::Level, std::string_view line) { heard.emplace_back(line); });
    for (const Case& c : cases) {
        EXPECT_EQ(Log::Printable(c.quoted), c.shown);
        Log::Warning("the saved \"Coins\" was \"{}\"", c.quoted);
        EXPECT_EQ(heard.back(), "the saved \"Coins\" was \"" + c.shown + "\"");
    }
    Log::Listen({});
}

}  // namespace
