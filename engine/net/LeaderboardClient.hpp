#pragma once
#include "engine/net/BoardEntry.hpp"

#include <functional>
#include <string>
#include <vector>

namespace eng {

// The web leaderboard as the game uses it: one board of names and scores. Every request
// ends on a later frame with the client holding what came back (nothing when the request
// failed) and raising its completion event once, whatever happened.
class LeaderboardClient {
public:
    // The secret that proves a name is this player's, with the name it belongs to (empty
    // for a token kept before names were kept with it: it counts as the current name's).
    struct NamedToken {
        std::string name;
        std::string token;
    };
    // Where that pair is kept; an empty pair forgets it.
    struct TokenKeeper {
        std::function<NamedToken()> read;
        std::function<void(const NamedToken&)> keep;
    };

    virtual ~LeaderboardClient() = default;
    // Records `score` under `name`, registering the name first when no token is kept;
    // the client then holds the board's entries.
    virtual void addScore(const std::string& name, int score) = 0;
    // The client then holds that name's entry, or nothing when nobody holds the name.
    virtual void getScore(const std::string& name) = 0;
    // The client then holds the board's entries (the best hundred).
    virtual void getScores() = 0;
    // Hands out finished requests; the main loop calls it once per frame.
    virtual void poll() {}

    // The entries held now, highest score first.
    std::vector<BoardEntry> entriesHighestFirst() const;
    // The completion event's one listener; replaces any earlier one.
    void setCompletionListener(std::function<void()> listener) { listener_ = std::move(listener); }
    void removeCompletionListener() { listener_ = nullptr; }
    void keepTokensWith(TokenKeeper keeper) { tokens_ = std::move(keeper); }
    // Whether the last request ended because the name belongs to another player (taken at
    // registration, or a score posted without the right token).
    bool nameRefused() const { return nameRefused_; }

protected:
    // Ends one request: holds `entries` and raises the completion event.
    void complete(std::vector<BoardEntry> entries);
    // Ends one request refused because the name is another player's: it holds nothing.
    void refuseName();
    // The token kept for `name`, or "" when none is (or it belongs to another name).
    std::string readToken(const std::string& name) const;
    void keepToken(const std::string& name, const std::string& token) const {
        if (tokens_.keep) tokens_.keep({name, token});
    }
    void dropToken() const { keepToken("", ""); }

private:
    void finish(std::vector<BoardEntry> entries);

    std::vector<BoardEntry> entries_;
    std::function<void()> listener_;
    TokenKeeper tokens_;
    bool nameRefused_ = false;
};

} // namespace eng
