#include "game/play/Data.hpp"

#include "engine/app/Services.hpp"

namespace game {
namespace {
eng::KeyValueStore& store() { return eng::Services::theStore(); }
} // namespace

// Only a stored 1 reads as true; any other number, even 2, is false. The default passes through
// the same 1 or 0 form.
bool Data::readBool(const std::string& key, bool def) { return store().getInt(key, def ? 1 : 0) == 1; }

void Data::writeBool(const std::string& key, bool value) { store().setInt(key, value ? 1 : 0); }

void Data::add(const std::string& key, int amount) { store().setInt(key, store().getInt(key, 0) + amount); }

int Data::sumOfLevelStars(int first, int last) {
    int sum = 0;
    for (int n = first; n <= last; ++n)
        if (store().hasKey(starsKey(n))) sum += store().getInt(starsKey(n), 0);
    return sum;
}

void Data::SaveData(int levelIndex, bool isFinished, int starsCount) {
    writeBool(isFinishedKey(levelIndex), isFinished);
    const std::string key = starsKey(levelIndex);
    // Keeps the best result: with 3 stored, a new 2 is dropped, while 3 over a stored 2 is
    // written. The hasKey test lets a first result of 0 through, which the comparison with the
    // default 0 would otherwise reject, leaving the level without a record.
    if (store().hasKey(key) && store().getInt(key, 0) >= starsCount) return;
    store().setInt(key, starsCount);
}

void Data::SaveUserSettingsData(float music, float sound, bool isReducedQuality, bool isVibrationOn) {
    writeBool("isReducedQuality", isReducedQuality);
    writeBool("isVibrationOn", isVibrationOn);
    store().setFloat("music", music);
    store().setFloat("sound", sound);
}

void Data::SaveUserSoundData(float sound) { store().setFloat("sound", sound); }
void Data::SaveUserMusicData(float music) { store().setFloat("music", music); }
void Data::SaveCurrnetLevelSelectionCurrentPage(int pageNumber) { store().setInt("currentPage", pageNumber); }
void Data::saveRateUsStatus() { store().setInt("IsRate", 1); }
void Data::saveName(const std::string& name) { store().setString("Name", name); }
void Data::saveDidTutorial() { writeBool("isDidTutorial", true); }
void Data::saveNameIsSyncOnline() { writeBool("isSynced", true); }
std::string Data::getName() { return store().getString("Name", ""); }
bool Data::isNameSyncedOnline() { return readBool("isSynced", false); }
int Data::getTotalStarsCount() { return store().getInt("totalstarscount", 0); }
std::string Data::getLeaderboardToken() { return store().getString("leaderboardToken", ""); }
void Data::saveLeaderboardToken(const std::string& token) { store().setString("leaderboardToken", token); }

void Data::setNewChallengeComplete(int status) { store().setInt("newChallenge", status); }
int Data::isNewChallengeComplete() { return store().getInt("newChallenge", 0); }

void Data::saveChallengeStatus(int challengeNumber, int Status) {
    const std::string key = challengeKey(challengeNumber);
    int current = store().getInt(key, 0);
    // A challenge moves only one step at a time, from 0 to 1 and from 1 to 2. Status 2 on a
    // challenge still at 0 is ignored, and so is status 1 on one already at 1 or 2. The
    // new-challenge flag is therefore raised once per challenge, on the first step.
    if (Status == 1 && current == 0) {
        store().setInt(key, 1);
        setNewChallengeComplete(1);
    } else if (Status == 2 && current == 1) {
        store().setInt(key, 2);
    }
}

int Data::getChallengeStatus(int challengeNumber) { return store().getInt(challengeKey(challengeNumber), 0); }

// The number picks what is measured: 12 returns the count of skips, 19 the games won, 22 the
// three-star strike, and 14 the challenge's own status of 0, 1 or 2. Numbers in the same range
// share one counter, so 11, 12 and 13 return equal values. A number outside 0 to 23 gives 0.
int Data::getChallengeProgression(int challangeNumber) {
    const int id = challangeNumber;
    if ((id >= 0 && id <= 10) || (id >= 14 && id <= 17)) return getChallengeStatus(id);
    if (id >= 11 && id <= 13) return getCurrentAmountOfSkips();
    if (id >= 18 && id <= 20) return getCurrentAmountOfGamesWonCounter();
    if (id >= 21 && id <= 23) return getThreeStarsWinStrike();
    return 0;
}

void Data::saveStarFromChallenges(int starsToAdd) { add("starsFromChallenges", starsToAdd); }
int Data::getStarsCountFromChallenges() { return store().getInt("starsFromChallenges", 0); }

void Data::increaseSkipLevelCounter() { add("skiplevelcounter", 1); }
int Data::getCurrentAmountOfSkips() { return store().getInt("skiplevelcounter", 0); }
void Data::increaseAmountOfGamesWonCounter() { add("amountOfGamesWonCounter", 1); }
int Data::getCurrentAmountOfGamesWonCounter() { return store().getInt("amountOfGamesWonCounter", 0); }
void Data::increaseThreeStarsWinStrike() { add("AmountOfThreeStarsWinCounter", 1); }
void Data::resetThreeStarsWinStrike() { store().setInt("AmountOfThreeStarsWinCounter", 0); }
int Data::getThreeStarsWinStrike() { return store().getInt("AmountOfThreeStarsWinCounter", 0); }

int Data::getTransitionAdsStatus() { return store().getInt("transitionAdsStatus", 0); }
void Data::increaseGamesUntilTransionalAdsCounter() { add("gamesUntilTransionaladcounter", 1); }
int Data::getGamesUntilTransionaladcounter() { return store().getInt("gamesUntilTransionaladcounter", 0); }
void Data::resetGamesUntilTransionalAdsCounter() { store().setInt("gamesUntilTransionaladcounter", 0); }
int Data::getAmountOfGameBetweenTransionalAds() { return store().getInt("amountOfGamesBetweenTransionalAds", 5); }
int Data::getIsNewLevelSkiped() { return store().getInt("isNewLevelSkiped", 0); }
void Data::setIsNewLevelSkiped(int status) { store().setInt("isNewLevelSkiped", status); }

} // namespace game
