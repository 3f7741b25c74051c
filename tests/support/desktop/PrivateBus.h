#pragma once

// A session bus of a test's own, which only that test's processes use.

#include "support/TempFolder.h"

#include <gio/gio.h>

#include <string>

namespace support {

class PrivateBus {
public:
    /// Throws, saying what is missing, when the bus cannot start.
    explicit PrivateBus(const TempFolder& folder);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return address_; }

private:
    GSubprocess* process_ = nullptr;
    std::string address_;
};

} // namespace support
