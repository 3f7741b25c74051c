#pragma once

// The fixture of this folder: a signed-in player's local store, and the log as a list of lines.

#include "core/BDLocal.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace kwizendor {

using testing::ElementsAre;
using testing::IsEmpty;

class NetTest : public testing::Test {
protected:
    static constexpr int PLAYER = 42;
    /// How every request text of this player ends.
    static inline const std::string ENVELOPE = R"("version":"6.0","deviceID":"my-device","token":"my-token"})";

    NetTest() {
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, PLAYER);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "Ana");
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, "my-device");
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "my-token");
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    ~NetTest() override { engine::setLogSink({}); }

    static std::string storedToken() { return BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN); }

    template <class Bean>
    static Bean read(std::string_view text) {
        Bean bean;
        EXPECT_TRUE(bean.deserialize(text)) << text;
        return bean;
    }

    support::TempFolder folder;
    engine::Settings settings{folder.path()};
    std::vector<std::string> logged;
};

} // namespace kwizendor
