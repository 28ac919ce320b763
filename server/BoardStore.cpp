#include "server/BoardStore.hpp"

namespace board {

void BoardStore::writeLater(bool registering, const std::string& board, const std::string& name, int score,
                            const std::string& tokenHash, WriteDone done) {
    WriteResult result;
    try {
        result = registering ? registerName(board, name, score, tokenHash) : postScore(board, name, score, tokenHash);
    } catch (...) {
        return done({}, std::current_exception());
    }
    done(result, nullptr);
}

} // namespace board
