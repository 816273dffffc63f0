#include "settings/ExcludeWords.h"

#include "text/Search.h"
#include "text/TextPieces.h"

namespace brevaro::settings {

bool isExcluded(std::string_view title, std::string_view excludeText) {
    for (const std::string_view word : text::splitNonEmpty(excludeText, "*")) {
        if (text::containsText(title, word)) return true;
    }
    return false;
}

}  // namespace brevaro::settings
