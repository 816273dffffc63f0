#include "monitor/DetachedThread_win.h"

#include <windows.h>

#include <memory>
#include <system_error>
#include <utility>

namespace brevaro::monitor {
namespace {

DWORD WINAPI detachedEntry(void* parameter) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
    try {
        (*work)();
    } catch (...) {
        // Nothing leaves the thread.
    }
    return 0;
}

}  // namespace

void startDetachedWindowsThread(std::function<void()> work) {
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    const HANDLE thread = CreateThread(nullptr, 0, detachedEntry, owned.get(), 0, nullptr);
    if (thread == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateThread");
    }
    owned.release();  // the thread's now
    CloseHandle(thread);
}

}  // namespace brevaro::monitor
