#include "game/online/LevelBoardView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"
#include "game/achievements/ChildComponent.hpp"
#include "game/level/Data.hpp"
#include "game/online/LevelBoardRow.hpp"
#include "game/online/LevelBoardOutbox.hpp"
#include "game/replay/ReplaySession.hpp"

namespace game {
namespace {
using Client = eng::LevelBoardClient;

int buildIndexOf(int level) { return level + 1; }

std::string movesText(int moves) { return std::to_string(moves) + (moves == 1 ? " move" : " moves"); }

// A boss level ranks the quickest win first, so its rows show the time it took as well.
std::string lineText(int level, const Client::Place& p) {
    if (!LevelBoardOutbox::isBossLevel(level)) return movesText(p.moves);
    const int tenths = p.timeLeftMs / 100;
    return movesText(p.moves) + ", " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s left";
}

// The last level the player has finished, or the first.
int lastFinished() {
    for (int level = LevelBoardView::kLevels; level > 1; --level)
        if (eng::Services::theStore().getInt(Data::isFinishedKey(buildIndexOf(level)), 0) == 1) return level;
    return 1;
}
} // namespace

void LevelBoardView::describe(eng::TypeBuilder<LevelBoardView>& t) {
    t.field("starObjects", &LevelBoardView::starObjects)
        .field("levelObjects", &LevelBoardView::levelObjects)
        .field("starsTab", &LevelBoardView::starsTab)
        .field("levelsTab", &LevelBoardView::levelsTab)
        .field("chosenTab", &LevelBoardView::chosenTab)
        .field("otherTab", &LevelBoardView::otherTab)
        .field("levelLabel", &LevelBoardView::levelLabel)
        .field("list", &LevelBoardView::list)
        .field("rows", &LevelBoardView::rows)
        .field("rowTemplate", &LevelBoardView::rowTemplate)
        .field("message", &LevelBoardView::message)
        .field("ownPlace", &LevelBoardView::ownPlace)
        .field("ownStatus", &LevelBoardView::ownStatus)
        .field("level", &LevelBoardView::level)
        .field("isShowingLevels", &LevelBoardView::isShowingLevels)
        .operation("showStars", &LevelBoardView::showStars)
        .operation("showLevels", &LevelBoardView::showLevels)
        .operation("previousLevel", &LevelBoardView::previousLevel)
        .operation("nextLevel", &LevelBoardView::nextLevel);
}

void LevelBoardView::Start() {
    // Back from watching one of a board's lines: that board again.
    if (const std::optional<int> index = ReplaySession::takeBoardToReopen()) {
        level = *index - 1;
        showLevels();
        return;
    }
    level = lastFinished();
    showTab(false);
}

void LevelBoardView::showStars() { showTab(false); }

void LevelBoardView::showLevels() {
    showTab(true);
    pickLevel(level);
}

void LevelBoardView::previousLevel() { pickLevel(level == 1 ? kLevels : level - 1); }
void LevelBoardView::nextLevel() { pickLevel(level == kLevels ? 1 : level + 1); }

void LevelBoardView::showTab(bool levels) {
    isShowingLevels = levels;
    for (auto& o : starObjects)
        if (o) o->setActive(!levels);
    for (auto& o : levelObjects)
        if (o) o->setActive(levels);
    if (starsTab) starsTab->sprite = levels ? otherTab : chosenTab;
    if (levelsTab) levelsTab->sprite = levels ? chosenTab : otherTab;
}

void LevelBoardView::pickLevel(int picked) {
    level = picked;
    if (levelLabel) levelLabel->text = "Level " + std::to_string(level);
    removeRows();
    say("Loading...");
    showOwn(std::nullopt);
    const int request = ++request_;
    eng::Handle<LevelBoardView> self(this);
    eng::Services::theLevelBoards().list(level, Data::getName(), [self, request](std::optional<Client::Listing> listing) {
        if (self && self->isCurrent(request)) self->listed(listing);
    });
}

void LevelBoardView::listed(const std::optional<Client::Listing>& listing) {
    if (!listing) return say("Unavailable");
    say(listing->entries.empty() ? "No line has won this level here yet" : "");
    for (const Client::Place& place : listing->entries) generateRow(place);
    if (list) list->scrollToTop();
    showOwn(listing->own);
}

void LevelBoardView::generateRow(const Client::Place& place) {
    if (!rows) return;
    eng::GameObject* row = eng::SceneManager::instantiate(rowTemplate.name, {}, {}, rows.get());
    if (!row) return;
    row->setName("Row" + std::to_string(place.place)); // one path per row
    if (auto* text = childComponent<eng::Text>(*row, "placeText")) text->text = std::to_string(place.place);
    if (auto* text = childComponent<eng::Text>(*row, "nameText")) text->text = place.name;
    if (auto* text = childComponent<eng::Text>(*row, "movesText")) text->text = lineText(level, place);
    if (eng::GameObject* own = row->findChild("ownGlow")) own->setActive(place.name == Data::getName());
    if (auto* watchRow = childComponent<LevelBoardRow>(*row, "WatchButton")) {
        watchRow->view = this;
        watchRow->entryId = place.id;
    }
}

// The card: the player's place when their line is on the board, else what became of it.
void LevelBoardView::showOwn(const std::optional<Client::Place>& own) {
    const int index = buildIndexOf(level);
    const std::string entry = Data::getBoardEntry(index);
    if (ownPlace) ownPlace->text = own ? "#" + std::to_string(own->place) : "-";
    if (ownStatus) ownStatus->text = own ? lineText(level, *own) : "";
    if (own && own->id == entry) return;
    if (!Data::getWaitingBoardLine(index).empty()) {
        if (ownStatus) ownStatus->text = "Your line waits to be sent";
        return;
    }
    if (entry.empty()) {
        if (!own && ownStatus) ownStatus->text = "Win this level to join its board";
        return;
    }
    // A line posted since: checked, refused or not yet decided.
    const int request = request_;
    eng::Handle<LevelBoardView> self(this);
    eng::Services::theLevelBoards().entry(level, entry, [self, request](std::optional<Client::Entry> found) {
        if (self && self->isCurrent(request) && found) self->showOwnEntry(*found);
    });
}

void LevelBoardView::showOwnEntry(const Client::Entry& entry) {
    if (!ownStatus || entry.status == "verified") return; // a verified line that lost to a better one
    ownStatus->text = entry.status == "refused" ? "Refused: " + entry.reason : "Your line is being checked";
}

void LevelBoardView::watch(const std::string& id) {
    say("Loading...");
    const int request = ++request_;
    eng::Handle<LevelBoardView> self(this);
    const int shown = level;
    eng::Services::theLevelBoards().entry(shown, id, [self, request, shown, id](std::optional<Client::Entry> entry) {
        if (!self || !self->isCurrent(request)) return;
        if (!entry) return self->say("Unavailable");
        eng::Services::theLevelBoards().line(shown, id, [self, request, entry](std::optional<std::string> script) {
            if (!self || !self->isCurrent(request)) return;
            if (!script) return self->say("Unavailable");
            self->play(*entry, *script);
        });
    });
}

void LevelBoardView::play(const Client::Entry& entry, const std::string& script) {
    const ReplayLine line{"Level" + std::to_string(level), entry.seed, script, entry.moves, 0};
    std::string why;
    if (!ReplaySession::play(line, ReplaySource::Board, &why)) say("This line cannot be played: " + why);
}

void LevelBoardView::say(const std::string& text) {
    if (!message) return;
    message->text = text;
    message->gameObject().setActive(!text.empty());
}

void LevelBoardView::removeRows() {
    if (!rows) return;
    for (eng::GameObject* child : rows->children()) {
        child->setActive(false); // out of the layout at once; gone at the end of the frame
        eng::SceneManager::destroy(child);
    }
}

} // namespace game
