#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(Cp1252, LiteralIsConvertedWhileCompiling) {
    static_assert("Ação"_w == std::string_view("A\xE7\xE3o"));
    static_assert("€–"_w == std::string_view("\x80\x96"));
    EXPECT_EQ("Não"_w.size(), 3u);
}

TEST(Cp1252, RoundTripOfEveryByte) {
    std::string todos;
    for (int b = 0; b < 256; ++b) {
        todos.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(deUtf8(paraUtf8(todos)), todos);
}

TEST(Cp1252, HighRangeIsNotLatin1) {
    EXPECT_EQ(paraUtf8("\x80\x93\x94\x96\x9F"), "€“”–Ÿ");
    EXPECT_EQ(deUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"),
              "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A"
              "\x9B\x9C\x9E\x9F");
}

TEST(Cp1252, UnmappableAndInvalidUtf8) {
    EXPECT_EQ(deUtf8("a→b"), "a?b");           // no arrow in the code page
    EXPECT_EQ(deUtf8("\xC3"), "\xC3");         // a lone lead byte is taken as it is
    EXPECT_EQ(deUtf8("JO\xC3O"), "JO\xC3O");   // Windows-1252 text passes unchanged
    EXPECT_EQ(deUtf8("\xC0\x80"), "\xC0\x80"); // overlong form is not UTF-8
}

} // namespace
} // namespace veldra
