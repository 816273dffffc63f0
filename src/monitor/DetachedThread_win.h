#pragma once
// A thread nobody waits for, started with CreateThread rather than
// std::thread. MinGW's threads library (winpthreads) hands a new thread its
// start argument through a record it recycles from threads that ended;
// under Wine, with hundreds of detached threads a second (a board's fetches
// at interval 0), a new thread was handed a null one and the C++ runtime's
// thread entry read address 0. The system's own thread start has no such
// record.

#include <functional>

namespace brevaro::monitor {

// Runs work on a thread of its own and returns at once; throws
// std::system_error (work not run) when no thread can be started. Whatever
// work throws ends with it.
void startDetachedWindowsThread(std::function<void()> work);

}  // namespace brevaro::monitor
