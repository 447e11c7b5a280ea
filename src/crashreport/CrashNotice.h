#pragma once

#include <optional>
#include <string>

// What the program tells at start of a crash report written since it last
// told: the balloon's text, once per report. Reports beyond the newest five
// are removed here, while the program is sound; nothing is sent anywhere.
std::optional<std::string> TakeCrashNotice(const std::string& folder);
