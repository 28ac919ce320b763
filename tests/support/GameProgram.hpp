#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

// The game program run headless by a scenario test, with an input script, reporting
// through its state dump.
namespace game_program {

// Runs the game with `arguments` (each value quoted as the shell needs), the input script
// `script` and a dump written in `dir`; the dump at the end. A run that does not end with
// exit code 0 fails the test.
nlohmann::json run(const std::filesystem::path& dir, const std::string& arguments, const std::filesystem::path& script);
// The same with the input `events`, written as a script in `dir`.
nlohmann::json play(const std::filesystem::path& dir, const std::string& arguments, const std::string& events);
// A fresh, empty folder for the running test, named by `prefix`, the test and this process,
// so that test programs of several checkouts running at once never share one.
std::filesystem::path scratchFolder(const std::string& prefix);
// The object at `path` in a dump; null when there is none.
const nlohmann::json& object(const nlohmann::json& dump, const std::string& path);

} // namespace game_program
