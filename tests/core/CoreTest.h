#pragma once

// The fixture of this folder: a device with empty asset and data folders, and a log that can be read.

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace kwizendor {

class CoreTest : public testing::Test {
protected:
    CoreTest() {
        engine::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    ~CoreTest() override { engine::setLogSink({}); }

    support::TempFolder assets;
    support::TempFolder data;
    engine::Files files{assets.path(), data.path()};
    engine::Settings settings{data.path()};
    std::vector<std::string> logLines;
};

} // namespace kwizendor
