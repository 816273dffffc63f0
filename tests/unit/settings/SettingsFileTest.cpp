// The settings file's text: what it holds comes back whole, a bad file gives
// nothing, and what the program does not know survives a write.

#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>

namespace brevaro::settings {
namespace {

std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(SettingsFile, ReadsTheShapeUsersWriteAndLeavesWhatIsMissingAtItsInitialValue) {
    const std::optional<Settings> read = parseSettings(utf8(
        u8R"({ "remember": true, "resume": true, "startWithWindows": false, "exclude": "测试*抽奖",
               "boards": { "0": { "keywords": "秒杀*福利", "popup": true, "voice": false,
                                  "stay": "10", "interval": "10", "running": true },
                           "8": { "voice": true } } })"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->remember);
    EXPECT_TRUE(read->resume);
    EXPECT_FALSE(read->startWithWindows);
    EXPECT_EQ(read->exclude, "测试*抽奖");
    EXPECT_EQ(read->board(0), (BoardSetup{"秒杀*福利", true, false, "10", "10", true}));
    EXPECT_EQ(read->board(8), (BoardSetup{.voice = true}));
    EXPECT_EQ(read->board(3), BoardSetup{}) << "a page left out has the initial values";
    EXPECT_EQ(parseSettings("{}"), Settings{});
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    Settings settings{.remember = true, .resume = false, .startWithWindows = true, .exclude = "抽奖* 测试"};
    settings.boards[1] = {"京东*红包", true, true, "３", "abc", true};
    settings.boards[6] = {.keywords = "", .interval = "0"};
    settings.boards[8] = {.keywords = "招行 饭票", .running = true};
    const std::string text = settingsText(settings);
    EXPECT_EQ(parseSettings(text), std::optional<Settings>(settings)) << text;
    EXPECT_NE(text.find(utf8(u8"京东*红包")), std::string::npos) << "the file is UTF-8";
}

TEST(SettingsFile, ABadFileGivesNothing) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut short", utf8(u8R"({ "remember": true, "boards": { "0": { "keywords": "秒)")},
        {"not JSON", "remember=true"},
        {"not an object", "[true]"},
        {"a flag that is a text", R"({ "remember": "yes" })"},
        {"a text that is a number", R"({ "boards": { "2": { "interval": 10 } } })"},
        {"boards not an object", R"({ "boards": [] })"},
        {"a board not an object", R"({ "boards": { "4": true } })"},
        {"not UTF-8", "{ \"exclude\": \"\xB2\xE2\xCA\xD4\" }"},  // GBK bytes where UTF-8 belongs
        {"a character GBK has not", utf8(u8R"({ "boards": { "0": { "keywords": "😀" } } })")},
        {"larger than a settings file can be",
         "{ \"exclude\": \"" + std::string(kMaxSettingsFileBytes, 'a') + "\" }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseSettings(c.text), std::nullopt);
    }
}

TEST(SettingsFile, WhatTheProgramDoesNotKnowIsKept) {
    const std::string previous = utf8(
        u8R"({ "remember": true, "theme": { "hue": 3 },
               "boards": { "0": { "keywords": "旧", "note": "mine" }, "7": { "keywords": "inert" },
                           "x": 1 } })");
    Settings settings = *parseSettings(previous);
    EXPECT_FALSE(settings.boards.contains(7)) << "the inert page is not a board";
    settings.boards[0].keywords = "新";
    settings.boards[2].popup = true;
    const std::string text = settingsText(settings, previous);
    const std::optional<Settings> back = parseSettings(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, settings);
    for (const char* kept : {R"("theme")", R"("hue": 3)", R"("note": "mine")", R"("7")", R"("inert")", R"("x": 1)"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
    }
    EXPECT_EQ(text.find(utf8(u8"旧")), std::string::npos);
}

}  // namespace
}  // namespace brevaro::settings
