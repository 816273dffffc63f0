#include "settings/SettingsFile.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "text/Encoding.h"
#include "text/StrictCodec.h"

namespace brevaro::settings {
namespace {

using Json = nlohmann::json;
using text::detail::Charset;

// A text of the file as the program holds it: GBK, or nothing when it is not
// one (not UTF-8, or a character GBK has not).
std::optional<std::string> gbkOf(const std::string& utf8) {
    std::u16string wide;
    std::string gbk;
    if (!text::detail::decodeStrict(Charset::Utf8, utf8, wide) ||
        !text::detail::encodeStrict(Charset::Gbk, wide, gbk)) {
        return std::nullopt;
    }
    return gbk;
}

std::string utf8Of(const std::string& gbk) {
    std::u16string wide;
    std::string utf8;
    if (text::detail::decodeStrict(Charset::Gbk, gbk, wide) &&
        text::detail::encodeStrict(Charset::Utf8, wide, utf8)) {
        return utf8;
    }
    return text::gbkToUtf8(gbk);  // what cannot be converted becomes "?"
}

// Each reads one key into `into` when the object has it; false when the key
// is there with another type (or, for a text, one that has no GBK form).
bool readFlag(const Json& object, const char* key, bool& into) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return false;
    into = found->get<bool>();
    return true;
}

bool readText(const Json& object, const char* key, std::string& into) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) return false;
    std::optional<std::string> gbk = gbkOf(found->get<std::string>());
    if (!gbk) return false;
    into = std::move(*gbk);
    return true;
}

std::optional<int> boardPageOf(const std::string& key) {
    int page = -1;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), page);
    if (error != std::errc() || end != key.data() + key.size() || key.size() != 1 || !isBoardPage(page)) {
        return std::nullopt;
    }
    return page;
}

bool readBoard(const Json& object, BoardSetup& board) {
    return object.is_object() && readText(object, "keywords", board.keywords) &&
           readFlag(object, "popup", board.popup) && readFlag(object, "voice", board.voice) &&
           readText(object, "stay", board.stay) && readText(object, "interval", board.interval) &&
           readFlag(object, "running", board.running);
}

}  // namespace

std::optional<Settings> parseSettings(std::string_view utf8) {
    if (utf8.size() > kMaxSettingsFileBytes) return std::nullopt;
    const Json document = Json::parse(utf8.begin(), utf8.end(), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Settings settings;
    if (!readFlag(document, "remember", settings.remember) || !readFlag(document, "resume", settings.resume) ||
        !readFlag(document, "startWithWindows", settings.startWithWindows) ||
        !readText(document, "exclude", settings.exclude)) {
        return std::nullopt;
    }
    const auto boards = document.find("boards");
    if (boards == document.end()) return settings;
    if (!boards->is_object()) return std::nullopt;
    for (const auto& [key, value] : boards->items()) {
        const std::optional<int> page = boardPageOf(key);
        if (!page) continue;  // not a board's page: kept, not read
        BoardSetup board;
        if (!readBoard(value, board)) return std::nullopt;
        settings.boards[*page] = std::move(board);
    }
    return settings;
}

std::string settingsText(const Settings& settings, std::string_view previous) {
    Json document = previous.empty() ? Json::object() : Json::parse(previous.begin(), previous.end(), nullptr, false);
    if (!document.is_object()) document = Json::object();
    document["remember"] = settings.remember;
    document["resume"] = settings.resume;
    document["startWithWindows"] = settings.startWithWindows;
    document["exclude"] = utf8Of(settings.exclude);
    Json& boards = document["boards"];
    if (!boards.is_object()) boards = Json::object();
    for (const auto& [page, board] : settings.boards) {
        Json& entry = boards[std::to_string(page)];
        if (!entry.is_object()) entry = Json::object();
        entry["keywords"] = utf8Of(board.keywords);
        entry["popup"] = board.popup;
        entry["voice"] = board.voice;
        entry["stay"] = utf8Of(board.stay);
        entry["interval"] = utf8Of(board.interval);
        entry["running"] = board.running;
    }
    return document.dump(2) + "\n";
}

}  // namespace brevaro::settings
