#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
// The paths of the shown controls (buttons, toggles, sliders) at or under `path` that reach
// past a `width` × `height` screen; the content of scroll views, which scrolls past its
// window by design, is left out.
std::vector<std::string> controlsOffScreen(const nlohmann::json& dump, const std::string& path, int width, int height);

} // namespace game_program
