/*
 * Builds the leaderboard page as one string: a fixed head, the player count, a table or a notice,
 * and a fixed foot. Names are the one free text inserted and go through escapeHtml(); the other
 * values are numbers. Order and places are taken from the listing as they come.
 */
#include "server/HomePage.hpp"

namespace board {
namespace {

// Leaves html, body and main open for kFoot to close, so the two must change together. The class
// names styled here are the ones renderHomePage() writes.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Plinkora leaderboard</title>
<style>
  body { margin: 0; min-height: 100vh; font-family: "Comfortaa", "DejaVu Sans", sans-serif;
         background: linear-gradient(160deg, #2b1055 0%, #6a3093 55%, #a044ff 100%); color: #fff; }
  main { max-width: 640px; margin: 0 auto; padding: 48px 24px; }
  h1 { font-size: 2.4em; margin: 0 0 4px; letter-spacing: 1px; }
  p.sub { margin: 0 0 28px; opacity: 0.8; }
  table { width: 100%; border-collapse: collapse; background: rgba(255,255,255,0.12);
          border-radius: 16px; overflow: hidden; }
  th, td { padding: 12px 18px; text-align: left; }
  th { background: rgba(0,0,0,0.25); font-size: 0.85em; text-transform: uppercase; letter-spacing: 1px; }
  tr:nth-child(even) td { background: rgba(255,255,255,0.06); }
  td.place { width: 3em; font-weight: bold; }
  td.score { text-align: right; font-weight: bold; color: #ffe066; }
  th.score { text-align: right; }
  tr.first td { font-size: 1.2em; }
  p.empty { padding: 24px; background: rgba(255,255,255,0.12); border-radius: 16px; }
</style>
</head>
<body>
<main>
<h1>Plinkora leaderboard</h1>
)";

constexpr const char* kFoot = R"(</main>
</body>
</html>
)";

std::string playerCount(long long total) {
    return std::to_string(total) + (total == 1 ? " player" : " players");
}

} // namespace

// Works in one pass over the input, so the ampersands it writes are not escaped again: <b> becomes
// &lt;b&gt;. Bytes of multi-byte UTF-8 characters never equal these five ASCII characters and pass
// through unchanged.
std::string escapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string renderHomePage(const Listing& leaders) {
    std::string page = kHead;
    // Shows the listing's total, not the number of rows below.
    page += "<p class=\"sub\">Stars collected by the best goo keepers &middot; " + playerCount(leaders.total) + "</p>\n";
    if (leaders.entries.empty()) {
        page += "<p class=\"empty\">No scores yet. Finish a level and post yours from the game.</p>\n";
        return page + kFoot;
    }
    page += "<table>\n<tr><th>Place</th><th>Name</th><th class=\"score\">Stars</th></tr>\n";
    for (const Entry& e : leaders.entries) {
        // Chosen by the stored place, not by the row's position in the table.
        page += e.place == 1 ? "<tr class=\"first\">" : "<tr>";
        page += "<td class=\"place\">" + std::to_string(e.place) + "</td><td>" + escapeHtml(e.name) +
                "</td><td class=\"score\">" + std::to_string(e.score) + "</td></tr>\n";
    }
    return page + "</table>\n" + kFoot;
}

} // namespace board
