/*
 * Gives libFuzzer its entry point, which hands each input's bytes to exerciseBeans as text.
 */
#include "engine/Settings.h"
#include "net/ExerciseBeans.h"
#include "support/TempFolder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the setup happens once per process; the folder comes first because the settings
    // need its path.
    static const support::TempFolder folder;
    static engine::Settings settings(folder.path());
    kwizendor::exerciseBeans({reinterpret_cast<const char*>(data), size});
    return 0;
}
