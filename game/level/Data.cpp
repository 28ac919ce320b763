#include "game/level/Data.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/level/StoredPosition.hpp"

#include <algorithm>
#include <climits>

namespace game {
using common::ChallengeStatus;
namespace {
std::unique_ptr<eng::KeyValueStore>& scratchStore() {
    static std::unique_ptr<eng::KeyValueStore> scratch;
    return scratch;
}

eng::KeyValueStore& store() { return scratchStore() ? *scratchStore() : eng::Services::theStore(); }
} // namespace

void Data::useScratchStore(std::unique_ptr<eng::KeyValueStore> scratch) { scratchStore() = std::move(scratch); }
bool Data::onScratchStore() { return scratchStore() != nullptr; }

std::string Data::getBestLine(int levelIndex) { return store().getString(bestLineKey(levelIndex), ""); }
void Data::saveBestLine(int levelIndex, const std::string& line) { store().setString(bestLineKey(levelIndex), line); }
int Data::getLossesInARow(int levelIndex) { return store().getInt(lossesKey(levelIndex), 0); }
void Data::setLossesInARow(int levelIndex, int losses) { store().setInt(lossesKey(levelIndex), losses); }
bool Data::isShowMeExplained() { return readBool(Key::isShowMeExplained, false); }
void Data::saveShowMeExplained() { writeBool(Key::isShowMeExplained, true); }

std::string Data::getWaitingBoardLine(int levelIndex) {
    return eng::Services::theStore().getString(waitingBoardLineKey(levelIndex), "");
}
void Data::saveWaitingBoardLine(int levelIndex, const std::string& line) {
    eng::Services::theStore().setString(waitingBoardLineKey(levelIndex), line);
}
std::string Data::getBoardEntry(int levelIndex) {
    return eng::Services::theStore().getString(boardEntryKey(levelIndex), "");
}
void Data::saveBoardEntry(int levelIndex, const std::string& id) {
    eng::Services::theStore().setString(boardEntryKey(levelIndex), id);
}

bool Data::readBool(const std::string& key, bool def) { return store().getInt(key, def ? 1 : 0) == 1; }

void Data::writeBool(const std::string& key, bool value) { store().setInt(key, value ? 1 : 0); }

int Data::saturatedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void Data::add(const std::string& key, int amount) { store().setInt(key, saturatedSum(store().getInt(key, 0), amount)); }

int Data::sumOfLevelStars(int first, int last) {
    int sum = 0;
    for (int n = first; n <= last; ++n)
        if (store().hasKey(starsKey(n))) sum = saturatedSum(sum, store().getInt(starsKey(n), 0));
    return sum;
}

void Data::SaveData(int levelIndex, bool isFinished, int starsCount) {
    writeBool(isFinishedKey(levelIndex), isFinished);
    const std::string key = starsKey(levelIndex);
    if (store().hasKey(key) && store().getInt(key, 0) >= starsCount) return;
    store().setInt(key, starsCount);
}

void Data::SaveUserSettingsData(float music, float sound, bool isReducedQuality, bool isVibrationOn) {
    writeBool(Key::isReducedQuality, isReducedQuality);
    writeBool(Key::isVibrationOn, isVibrationOn);
    store().setFloat(Key::music, music);
    store().setFloat(Key::sound, sound);
}

void Data::SaveUserSoundData(float sound) { store().setFloat(Key::sound, sound); }
void Data::SaveUserMusicData(float music) { store().setFloat(Key::music, music); }
void Data::SaveCurrentLevelSelectionCurrentPage(int pageNumber) { store().setInt(Key::currentPage, pageNumber); }
void Data::saveRateUsStatus() { store().setInt(Key::IsRate, 1); }
void Data::saveName(const std::string& name) { store().setString(Key::Name, name); }
void Data::saveDidTutorial() { writeBool(Key::isDidTutorial, true); }
void Data::saveNameIsSyncOnline() { writeBool(Key::isSynced, true); }

void Data::saveNameIsNotSyncOnline() { writeBool(Key::isSynced, false); }
std::string Data::getName() { return store().getString(Key::Name, ""); }
bool Data::isNameSyncedOnline() { return readBool(Key::isSynced, false); }
int Data::getTotalStarsCount() { return store().getInt(Key::totalstarscount, 0); }
int Data::allStarsCount() { return saturatedSum(getTotalStarsCount(), getStarsCountFromChallenges()); }
void Data::saveTotalStarsCount(int count) { store().setInt(Key::totalstarscount, count); }
int Data::getStarsCount(int levelIndex, int fallback) { return store().getInt(starsKey(levelIndex), fallback); }
bool Data::didTutorial() { return readBool(Key::isDidTutorial, false); }
bool Data::isRated() { return readBool(Key::IsRate, false); }
bool Data::isReducedQuality() { return readBool(Key::isReducedQuality, false); }
bool Data::isVibrationOn() { return readBool(Key::isVibrationOn, true); }
bool Data::isReduceMotionOn() { return readBool(Key::reduceMotion, false); }
void Data::saveReduceMotion(bool reduce) { writeBool(Key::reduceMotion, reduce); }
bool Data::isMotionReduced() {
    return isReduceMotionOn() || eng::QualitySettings::level() <= eng::QualitySettings::kReduced;
}

bool Data::hasVolumeSettings() { return store().hasKey(Key::music) || store().hasKey(Key::sound); }
float Data::getMusicVolume(float fallback) { return store().getFloat(Key::music, fallback); }
float Data::getSoundVolume(float fallback) { return store().getFloat(Key::sound, fallback); }

std::optional<int> Data::getCurrentLevelSelectionPage() {
    if (!store().hasKey(Key::currentPage)) return std::nullopt;
    return store().getInt(Key::currentPage, 1);
}

std::optional<eng::Vec3> Data::getMapCameraPosition() {
    if (!store().hasKey(Key::currentCamPos)) return std::nullopt;
    return StoredPosition::decode(store().getString(Key::currentCamPos));
}

void Data::saveMapCameraPosition(eng::Vec3 position) {
    store().setString(Key::currentCamPos, StoredPosition::encode(position));
}

std::string Data::getLeaderboardToken() { return store().getString(Key::leaderboardToken, ""); }
std::string Data::getLeaderboardTokenName() { return store().getString(Key::leaderboardTokenName, ""); }
void Data::saveLeaderboardToken(const std::string& name, const std::string& token) {
    store().setString(Key::leaderboardTokenName, name);
    store().setString(Key::leaderboardToken, token);
}

void Data::setNewChallengeComplete(int status) { store().setInt(Key::newChallenge, status); }
int Data::isNewChallengeComplete() { return store().getInt(Key::newChallenge, 0); }

void Data::saveChallengeStatus(int challengeNumber, int Status) {
    const std::string key = challengeKey(challengeNumber);
    const int current = store().getInt(key, ChallengeStatus::open);
    if (Status == ChallengeStatus::achieved && current == ChallengeStatus::open) {
        store().setInt(key, ChallengeStatus::achieved);
        setNewChallengeComplete(1);
    } else if (Status == ChallengeStatus::collected && current == ChallengeStatus::achieved) {
        store().setInt(key, ChallengeStatus::collected);
    }
}

int Data::getChallengeStatus(int challengeNumber) {
    return store().getInt(challengeKey(challengeNumber), ChallengeStatus::open);
}

int Data::getChallengeProgression(int challangeNumber) {
    const int id = challangeNumber;
    if ((id >= 0 && id <= 10) || (id >= 14 && id <= 17)) return getChallengeStatus(id);
    if (id >= 11 && id <= 13) return getCurrentAmountOfSkips();
    if (id >= 18 && id <= 20) return getCurrentAmountOfGamesWonCounter();
    if (id >= 21 && id <= 23) return getThreeStarsWinStrike();
    return 0;
}

void Data::saveStarFromChallenges(int starsToAdd) { add(Key::starsFromChallenges, starsToAdd); }
int Data::getStarsCountFromChallenges() { return store().getInt(Key::starsFromChallenges, 0); }

void Data::increaseSkipLevelCounter() { add(Key::skiplevelcounter, 1); }
int Data::getCurrentAmountOfSkips() { return store().getInt(Key::skiplevelcounter, 0); }
void Data::increaseAmountOfGamesWonCounter() { add(Key::amountOfGamesWonCounter, 1); }
int Data::getCurrentAmountOfGamesWonCounter() { return store().getInt(Key::amountOfGamesWonCounter, 0); }
void Data::increaseThreeStarsWinStrike() { add(Key::AmountOfThreeStarsWinCounter, 1); }
void Data::resetThreeStarsWinStrike() { store().setInt(Key::AmountOfThreeStarsWinCounter, 0); }
int Data::getThreeStarsWinStrike() { return store().getInt(Key::AmountOfThreeStarsWinCounter, 0); }

int Data::getTransitionAdsStatus() { return store().getInt(Key::transitionAdsStatus, 0); }
void Data::increaseGamesUntilTransionalAdsCounter() { add(Key::gamesUntilTransionaladcounter, 1); }
int Data::getGamesUntilTransionaladcounter() { return store().getInt(Key::gamesUntilTransionaladcounter, 0); }
void Data::resetGamesUntilTransionalAdsCounter() { store().setInt(Key::gamesUntilTransionaladcounter, 0); }
int Data::getAmountOfGameBetweenTransionalAds() { return store().getInt(Key::amountOfGamesBetweenTransionalAds, 5); }
int Data::getIsNewLevelSkiped() { return store().getInt(Key::isNewLevelSkiped, 0); }
void Data::setIsNewLevelSkiped(int status) { store().setInt(Key::isNewLevelSkiped, status); }

} // namespace game
