#pragma once
// The settings file's text: JSON in UTF-8,
//   { "remember": true, "resume": true, "startWithWindows": false,
//     "exclude": "测试*抽奖",
//     "boards": { "0": { "keywords": "秒杀*福利", "popup": true, "voice": false,
//                        "stay": "10", "interval": "10", "running": true } } }
// A key left out has its initial value. A file that is not that shape (not
// JSON, a known key of another type, a text not valid UTF-8 or without a GBK
// form) is bad as a whole: nothing of it is taken. Keys the program does not
// know, at any level, are kept when the file is written again. Portable.

#include <optional>
#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace brevaro::settings {

// The largest file read; a larger one is bad.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// The settings a file's text holds, or nullopt when the file is bad.
std::optional<Settings> parseSettings(std::string_view utf8);

// The file's text for these settings. `previous` is the text they were read
// from (empty: none): what it holds that the program does not know is kept.
std::string settingsText(const Settings& settings, std::string_view previous = {});

}  // namespace brevaro::settings
