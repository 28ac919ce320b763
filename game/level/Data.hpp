#pragma once
#include "engine/core/Vec3.hpp"

#include <memory>
#include <optional>
#include <string>

namespace eng {
class KeyValueStore;
} // namespace eng

namespace game {

// The game's gateway to the progress store. It keeps nothing in memory: every operation
// reads or writes the store at the moment of the call.
class Data {
public:
    Data() = delete;

    // The stored keys are the save file's format: each is named here, once, as it is stored.
    struct Key {
        static constexpr const char* music = "music";
        static constexpr const char* sound = "sound";
        static constexpr const char* isReducedQuality = "isReducedQuality";
        static constexpr const char* isVibrationOn = "isVibrationOn";
        static constexpr const char* reduceMotion = "reduceMotion";
        static constexpr const char* currentPage = "currentPage";
        static constexpr const char* currentCamPos = "currentCamPos";
        static constexpr const char* IsRate = "IsRate";
        static constexpr const char* Name = "Name";
        static constexpr const char* isDidTutorial = "isDidTutorial";
        static constexpr const char* isSynced = "isSynced";
        static constexpr const char* totalstarscount = "totalstarscount";
        static constexpr const char* leaderboardToken = "leaderboardToken";
        static constexpr const char* leaderboardTokenName = "leaderboardTokenName";
        static constexpr const char* newChallenge = "newChallenge";
        static constexpr const char* starsFromChallenges = "starsFromChallenges";
        static constexpr const char* skiplevelcounter = "skiplevelcounter";
        static constexpr const char* amountOfGamesWonCounter = "amountOfGamesWonCounter";
        static constexpr const char* AmountOfThreeStarsWinCounter = "AmountOfThreeStarsWinCounter";
        static constexpr const char* transitionAdsStatus = "transitionAdsStatus";
        static constexpr const char* gamesUntilTransionaladcounter = "gamesUntilTransionaladcounter";
        static constexpr const char* amountOfGamesBetweenTransionalAds = "amountOfGamesBetweenTransionalAds";
        static constexpr const char* isNewLevelSkiped = "isNewLevelSkiped";
        static constexpr const char* isShowMeExplained = "isShowMeExplained";
    };

    // A replay plays on a scratch store of its own, so that it never changes progress:
    // while one is set, every operation reads and writes it in place of the progress store.
    // nullptr gives the progress store back.
    static void useScratchStore(std::unique_ptr<eng::KeyValueStore> scratch);
    static bool onScratchStore();

    // Level results: the finished flag always, the stars only when they beat the best.
    static void SaveData(int levelIndex, bool isFinished, int starsCount);
    static void SaveUserSettingsData(float music, float sound, bool isReducedQuality, bool isVibrationOn);
    static void SaveUserSoundData(float sound);
    static void SaveUserMusicData(float music);
    static void SaveCurrentLevelSelectionCurrentPage(int pageNumber);
    static void saveRateUsStatus();
    static void saveName(const std::string& name);
    static void saveDidTutorial();
    static void saveNameIsSyncOnline();
    // The board refused the stored name as another player's: it has to be chosen again.
    static void saveNameIsNotSyncOnline();
    static std::string getName();
    static bool isNameSyncedOnline();
    // The sum of level stars, without challenge stars.
    static int getTotalStarsCount();
    // Level stars and challenge stars together, the count the star gates compare with.
    static int allStarsCount();
    static void saveTotalStarsCount(int count);
    // A level's best stars, or `fallback` when it has none stored.
    static int getStarsCount(int levelIndex, int fallback);
    static bool didTutorial();
    static bool isRated();
    static bool isReducedQuality();
    static bool isVibrationOn();
    // The player's "Reduce motion" choice: no shakes and no flashes.
    static bool isReduceMotionOn();
    static void saveReduceMotion(bool reduce);
    // Shakes and flashes stay off with reduced motion and with reduced quality alike.
    static bool isMotionReduced();
    // Whether the player has set a volume yet; the volumes in decibels, or `fallback`.
    static bool hasVolumeSettings();
    static float getMusicVolume(float fallback);
    static float getSoundVolume(float fallback);
    // The map page and camera place the player left the level map at, when stored.
    static std::optional<int> getCurrentLevelSelectionPage();
    static std::optional<eng::Vec3> getMapCameraPosition();
    static void saveMapCameraPosition(eng::Vec3 position);
    // The leaderboard's secret for the registered name (proof that the name is this
    // player's) and the name it was made for.
    static std::string getLeaderboardToken();
    static std::string getLeaderboardTokenName();
    static void saveLeaderboardToken(const std::string& name, const std::string& token);

    static void setNewChallengeComplete(int status);
    static int isNewChallengeComplete();
    // Moves a challenge forward: open to achieved (announcing it), achieved to collected.
    static void saveChallengeStatus(int challengeNumber, int Status);
    static int getChallengeStatus(int challengeNumber);
    static int getChallengeProgression(int challangeNumber);
    static void saveStarFromChallenges(int starsToAdd);
    static int getStarsCountFromChallenges();

    static void increaseSkipLevelCounter();
    static int getCurrentAmountOfSkips();
    static void increaseAmountOfGamesWonCounter();
    static int getCurrentAmountOfGamesWonCounter();
    static void increaseThreeStarsWinStrike();
    static void resetThreeStarsWinStrike();
    static int getThreeStarsWinStrike();

    static int getTransitionAdsStatus();
    static void increaseGamesUntilTransionalAdsCounter();
    static int getGamesUntilTransionaladcounter();
    static void resetGamesUntilTransionalAdsCounter();
    static int getAmountOfGameBetweenTransionalAds();
    static int getIsNewLevelSkiped();
    static void setIsNewLevelSkiped(int status);

    // Replays: a level's best winning line as its text ("" when there is none), the losses
    // of a level since it was last won, and whether the map's hint has told of "Show me".
    static std::string getBestLine(int levelIndex);
    static void saveBestLine(int levelIndex, const std::string& line);
    static int getLossesInARow(int levelIndex);
    static void setLossesInARow(int levelIndex, int losses);
    static bool isShowMeExplained();
    static void saveShowMeExplained();

    // Level boards: the won line waiting to be posted for a level (its text, "" when none)
    // and the entry of the line last posted there ("" when none). Both always live in the
    // progress store, even while a replay plays on its scratch store, so that a reply that
    // lands during a replay is kept.
    static std::string getWaitingBoardLine(int levelIndex);
    static void saveWaitingBoardLine(int levelIndex, const std::string& line);
    static std::string getBoardEntry(int levelIndex);
    static void saveBoardEntry(int levelIndex, const std::string& id);

    // Key names, written once.
    static std::string isFinishedKey(int levelIndex) { return "isFinished" + std::to_string(levelIndex); }
    static std::string starsKey(int levelIndex) { return "startsCount" + std::to_string(levelIndex); }
    static std::string challengeKey(int id) { return "challenge" + std::to_string(id) + "status"; }
    static std::string bestLineKey(int levelIndex) { return "bestLine" + std::to_string(levelIndex); }
    static std::string lossesKey(int levelIndex) { return "lossesInARow" + std::to_string(levelIndex); }
    static std::string waitingBoardLineKey(int levelIndex) { return "boardPost" + std::to_string(levelIndex); }
    static std::string boardEntryKey(int levelIndex) { return "boardEntry" + std::to_string(levelIndex); }
    // A stored boolean is true exactly when the integer is 1.
    static bool readBool(const std::string& key, bool def);
    static void writeBool(const std::string& key, bool value);
    // The sum of the stored best stars of build indices first..last, skipping missing ones.
    static int sumOfLevelStars(int first, int last);
    // a + b, held at INT_MIN and INT_MAX: a stored counter never wraps.
    static int saturatedSum(int a, int b);

    static constexpr int kFirstLevel = 2;
    static constexpr int kLastLevel = 61;

private:
    static void add(const std::string& key, int amount);
};

} // namespace game
