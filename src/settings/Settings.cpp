#include "settings/Settings.h"

#include <algorithm>

namespace brevaro::settings {

bool isBoardPage(int page) { return std::ranges::find(kBoardPages, page) != kBoardPages.end(); }

BoardSetup Settings::board(int page) const {
    const auto found = boards.find(page);
    return found != boards.end() ? found->second : BoardSetup{};
}

}  // namespace brevaro::settings
