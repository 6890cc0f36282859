// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the terminal) end the
// editor through Qt's event loop instead of at once, so that the unsaved
// work is left as a backup and the temporary files are removed.
#pragma once
#include <functional>

// Calls `ending` from the event loop when one of the signals arrives.
void onTerminationSignal(std::function<void()> ending);
