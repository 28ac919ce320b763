// Stored counters and texts as a long-played or foreign store holds them: counters stop at
// the largest int instead of wrapping, and texts that are no UTF-8 neither stop the game nor
// its dump.
#include "engine/store/SqliteStore.hpp"
#include "game/level/Data.hpp"
#include "support/GameProgram.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {
using Key = game::Data::Key;

// Checks how the game treats extreme values it finds in its store. The first two tests seed a
// Harness with counters at or near INT_MAX, then compare what game::Data writes back and what the
// map prints. The last one fills a database file itself, lets game_program play on it and reads
// the store section of the returned dump.
TEST(StoredCounters, CountersAtTheLargestIntStayThere) {
    Harness h({{Key::amountOfGamesWonCounter, INT_MAX},
               {Key::skiplevelcounter, INT_MAX - 1},
               {Key::starsFromChallenges, INT_MAX - 5},
               {Key::totalstarscount, INT_MAX}});
    game::Data::increaseAmountOfGamesWonCounter();
    game::Data::increaseSkipLevelCounter();
    // The seed is one below the limit, so the first call reaches INT_MAX and this second one has
    // to leave it there.
    game::Data::increaseSkipLevelCounter();
    // Five below the limit plus 15 would pass it by ten, so the stored value has to stop at
    // INT_MAX.
    game::Data::saveStarFromChallenges(15);
    EXPECT_EQ(h.store().getInt(Key::amountOfGamesWonCounter, 0), INT_MAX);
    EXPECT_EQ(h.store().getInt(Key::skiplevelcounter, 0), INT_MAX);
    EXPECT_EQ(h.store().getInt(Key::starsFromChallenges, 0), INT_MAX);
    // Both star counters stand at INT_MAX by now, so a plain int sum of them would overflow.
    EXPECT_EQ(game::Data::allStarsCount(), INT_MAX);
    EXPECT_EQ(game::Data::saturatedSum(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(game::Data::saturatedSum(40, -2), 38);
}

TEST(StoredCounters, TheMapShowsTheLargestStarCountNotANegativeOne) {
    Harness h({{Key::isDidTutorial, 1}, {Key::totalstarscount, INT_MAX}, {Key::starsFromChallenges, 30}});
    h.load("LevelSelector");
    h.step(2);
    EXPECT_EQ(h.label("Canvas/StarCounter/Count"), "2147483647");
}

TEST(StoredTexts, BytesThatAreNoUtf8AreEscapedInTheDumpAndTheGamePlaysOn) {
    const std::filesystem::path dir = game_program::scratchFolder("plinkora-utf8-");
    {
        // The inner block destroys this store before the game is started on the same file.
        eng::SqliteStore store((dir / "progress.db").string());
        store.setInt(Key::isDidTutorial, 1);
        // The two-byte letter is valid and must come through unchanged, while FF and FE never
        // occur in UTF-8 and are each written out as an escape.
        store.setString(Key::Name, "Zo\xc3\xab \xff\xfe!");
        // Here the key is bad as well as the value: C0 AF is an overlong form and ED A0 80 encodes
        // a surrogate, both of which UTF-8 forbids.
        store.setString("\xc0\xafkey", "\xed\xa0\x80");
    }
    const nlohmann::json dump =
        game_program::play(dir, "--scene MainMenu --store '" + (dir / "progress.db").string() + "' --frames 3", "[]");
    EXPECT_EQ(dump["store"][Key::Name], "Zo\xc3\xab \\xff\\xfe!");
    EXPECT_EQ(dump["store"]["\\xc0\\xafkey"], "\\xed\\xa0\\x80");
    std::filesystem::remove_all(dir);
}

} // namespace
