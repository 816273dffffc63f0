#pragma once
// What the user set, as the program remembers it between runs: the settings
// panel's boxes and every board page's controls. Texts are GBK, as the
// controls give them. Portable.

#include <array>
#include <map>
#include <string>

namespace brevaro::settings {

// The pages that carry a board: 0-6 and the Lumaq page 8 (page 7 is inert).
inline constexpr std::array<int, 8> kBoardPages{0, 1, 2, 3, 4, 5, 6, 8};

bool isBoardPage(int page);

// One board page's controls; the defaults are the page's initial values.
struct BoardSetup {
    std::string keywords;
    bool popup = false;
    bool voice = false;
    std::string stay = "10";
    std::string interval = "10";
    bool running = false;

    bool operator==(const BoardSetup&) const = default;
};

struct Settings {
    bool remember = false;
    bool resume = false;
    bool startWithWindows = false;
    std::string exclude;
    // Only the pages set; a page missing here has the initial values.
    std::map<int, BoardSetup> boards;

    BoardSetup board(int page) const;
    bool operator==(const Settings&) const = default;
};

}  // namespace brevaro::settings
