#pragma once

#include <memory>

#include "platform/Device.h"

class Clock;
class Window;

/// The services of the machine, as the floors above see them. A new one touches nothing outside the process: the
/// program puts the real services in at its start, and a test swaps in whatever it wants to watch or to make fail.
struct Platform {
    Platform();
    ~Platform();

    Device device;
    std::unique_ptr<Clock> clock;    ///< A `ManualClock` at first.
    std::unique_ptr<Window> window;  ///< A `VirtualWindow` at first.
};

Platform& ThePlatform();

/// Puts a new `Service` in a slot of the platform and answers it: `Install<ManualClock>(ThePlatform().clock)`.
template <class Service, class Interface, class... Args>
Service& Install(std::unique_ptr<Interface>& slot, Args&&... args) {
    auto service = std::make_unique<Service>(std::forward<Args>(args)...);
    Service& installed = *service;
    slot = std::move(service);
    return installed;
}
