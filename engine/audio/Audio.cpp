/*
 * Keeps the playing device and the caches of clips, mixers and mixer groups in one state shared by
 * the static methods. A lookup tries its cache first, then finds and loads the file, and stores
 * the result even when it failed, so a missing name costs one search and is logged once. Set the
 * assets before the first lookup: a name asked for earlier stays missing until reset.
 */
#include "engine/audio/Audio.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/AssetLocator.hpp"
#include "engine/core/Log.hpp"

#include <map>

namespace eng {
namespace {

struct State {
    // Never null, because setDevice swaps nullptr for a silent device; device() can therefore
    // dereference it freely.
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    const AssetLocator* assets = nullptr;
    std::map<std::string, std::unique_ptr<AudioClip>> clips;   // nullptr: missing, said once
    std::map<std::string, std::unique_ptr<AudioMixer>> mixers; // the same
    std::map<std::string, AudioMixerGroup*> groups;            // by reference; nullptr: none
};
State& state() {
    // Created on first use, so it does not depend on the order in which other globals start.
    static State s;
    return s;
}

// The resource's file, or nothing after a log line.
std::optional<std::string> fileOf(AssetKind kind, const std::string& name) {
    const AssetLocator* assets = state().assets;
    // Without a locator every resource counts as not found.
    auto path = assets ? assets->find(kind, name) : std::nullopt;
    if (!path) Log::write(std::string(AssetLocator::kindName(kind)) + " " + name + " not found");
    return path;
}

} // namespace

AudioDevice& Audio::device() { return *state().device; }

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    state().device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void Audio::setAssets(const AssetLocator* assets) { state().assets = assets; }

const AudioClip* Audio::clip(const std::string& name) {
    auto& clips = state().clips;
    // An entry holding nullptr is a hit too: it is the remembered failure.
    if (auto it = clips.find(name); it != clips.end()) return it->second.get();
    std::unique_ptr<AudioClip> loaded;
    if (auto path = fileOf(AssetKind::Sound, name)) {
        std::string error;
        if (auto clip = AudioClip::load(name, *path, error)) loaded = std::make_unique<AudioClip>(std::move(*clip));
        else Log::write(error);
    }
    // The map owns the clip through a pointer, so the returned address stays valid when more clips
    // are added, until reset.
    return clips.emplace(name, std::move(loaded)).first->second.get();
}

AudioMixer* Audio::mixer(const std::string& name) {
    auto& mixers = state().mixers;
    if (auto it = mixers.find(name); it != mixers.end()) return it->second.get();
    std::unique_ptr<AudioMixer> loaded;
    if (auto path = fileOf(AssetKind::Mixer, name)) {
        std::vector<std::string> errors;
        loaded = AudioMixer::load(name, *path, errors);
        for (const auto& e : errors) Log::write(e);
    }
    return mixers.emplace(name, std::move(loaded)).first->second.get();
}

AudioMixerGroup* Audio::group(const std::string& reference) {
    auto& groups = state().groups;
    if (auto it = groups.find(reference); it != groups.end()) return it->second;
    AudioMixerGroup* found = findGroup(reference);
    if (!found) Log::write("no mixer group matches \"" + reference + "\"");
    return groups.emplace(reference, found).first->second;
}

AudioMixerGroup* Audio::findGroup(const std::string& reference) {
    std::string mixerName = kMainMixer, subPath = reference;
    auto slash = reference.find('/');
    const AssetLocator* assets = state().assets;
    // The part before the first slash names a mixer only if such a mixer exists.
    // "MainMixer/soundeffects" then searches for "soundeffects" in MainMixer; if no mixer is
    // called "music", "music/loud" stays whole and is searched for in the main mixer.
    if (slash != std::string::npos && assets && assets->exists(AssetKind::Mixer, reference.substr(0, slash))) {
        mixerName = reference.substr(0, slash);
        subPath = reference.substr(slash + 1);
    }
    AudioMixer* m = mixer(mixerName);
    if (!m) return nullptr;
    auto matching = m->findMatchingGroups(subPath);
    return matching.empty() ? nullptr : matching.front();
}

// The asset locator stays set. Groups are dropped before the mixers they were found in, and
// pointers handed out earlier must no longer be used.
void Audio::reset() {
    State& s = state();
    s.device = std::make_unique<NullAudioDevice>();
    s.clips.clear();
    s.groups.clear();
    s.mixers.clear();
}

} // namespace eng
