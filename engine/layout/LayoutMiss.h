#pragma once
// Lookups that found nothing in a layout: logged and counted for the whole run, so the layout
// lint can tell that every name a builder asks for is in its file.
#include <string>

namespace eng {

/// Logs message (unless quiet: the file already failed to load and said why) and counts a miss.
void noteLayoutMiss(const std::string& message, bool quiet = false);
/// Misses since the program started.
int layoutMissCount();

}  // namespace eng
