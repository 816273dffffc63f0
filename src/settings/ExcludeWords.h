#pragma once
// The exclude words of the settings panel: split like the keywords (on "*",
// empty pieces dropped, spaces kept) and searched in the title the same way
// (exact bytes, character boundaries). A title holding any of them raises no
// alert on any board; an empty text excludes nothing. Portable.

#include <string_view>

namespace brevaro::settings {

bool isExcluded(std::string_view title, std::string_view excludeText);

}  // namespace brevaro::settings
