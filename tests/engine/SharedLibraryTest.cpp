/*
 * Binds function pointers from shared libraries opened by name, and checks what usable() and the
 * log say when everything is found, when the library is absent and when one function is. Each test
 * binds first and asks usable() afterwards.
 */
#include "engine/core/Log.hpp"
#include "engine/device/SharedLibrary.hpp"

#include <gtest/gtest.h>

namespace {

class SharedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process, so lines left by an earlier test would upset the
        // checks on its content.
        eng::Log::setQuiet(true);
        eng::Log::clear();
    }
};

using Function = int();

TEST_F(SharedLibraryTest, AnInstalledLibraryGivesItsFunctions) {
    eng::SharedLibrary sdl("libSDL2-2.0.so.0", "windows");
    Function* getCpuCount = nullptr;
    sdl.bind(getCpuCount, "SDL_GetCPUCount");
    ASSERT_TRUE(sdl.usable());
    ASSERT_NE(getCpuCount, nullptr);
    EXPECT_GE(getCpuCount(), 1);
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(SharedLibraryTest, AMissingLibrarySaysOnceWhatIsMissingAndWhatGoesWithout) {
    eng::SharedLibrary missing("libplinkora-nowhere.so.0", "sound");
    Function* play = nullptr;
    missing.bind(play, "play");
    EXPECT_EQ(play, nullptr);
    EXPECT_FALSE(missing.usable());
    // Asking a second time must not log the line again.
    EXPECT_FALSE(missing.usable());
    ASSERT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_TRUE(eng::Log::contains("no sound: the library libplinkora-nowhere.so.0 is missing"));
}

TEST_F(SharedLibraryTest, AFunctionMissingFromTheLibraryMakesItUnusableAndIsNamed) {
    eng::SharedLibrary sdl("libSDL2-2.0.so.0", "text");
    Function* found = nullptr;
    Function* absent = nullptr;
    sdl.bind(found, "SDL_GetCPUCount");
    sdl.bind(absent, "SDL_NoSuchFunction");
    EXPECT_FALSE(sdl.usable());
    EXPECT_TRUE(eng::Log::contains("SDL_NoSuchFunction is missing"));
}

} // namespace
