#include "settings/ExcludeWords.h"

#include <gtest/gtest.h>

#include <string>

namespace brevaro::settings {
namespace {

TEST(ExcludeWords, ATitleHoldingAnyWordIsExcluded) {
    const struct {
        const char* title;
        const char* words;
        bool excluded;
    } cases[] = {
        {"京东 抽奖 送 E 卡", "测试*抽奖", true},
        {"京东 满减 测试", "测试*抽奖", true},
        {"京东 满减", "测试*抽奖", false},
        {"京东 满减", "", false},            // no words: nothing is excluded
        {"京东 满减", "***", false},         // separators only: no word
        {"抢京东券", " 京东", false},        // spaces belong to the word
        {"JD plus", "jd", false},            // bytes as they are
        // A word matches only from a character's first byte: "哎匕" is
        // B0 A5 D8 B0, and "ヘ" (A5 D8) lies across its two characters.
        {"哎匕", "ヘ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.words);
        EXPECT_EQ(isExcluded(c.title, c.words), c.excluded);
    }
}

}  // namespace
}  // namespace brevaro::settings
