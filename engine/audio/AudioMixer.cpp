/*
 * Builds a mixer from a JSON file and turns its decibel settings into linear gains. load() parses
 * the file and hands the root to MixerReader, which fills the new mixer's parameters and then its
 * groups while LoadContext collects the errors; one error is enough for the mixer to be discarded.
 * Groups refer to their parent by index and to their parameter by name, so a gain is worked out
 * afresh on each request and follows a setFloat() at once.
 */
#include "engine/audio/AudioMixer.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene_io/ValueCodec.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/LoadContext.hpp"

#include <cmath>

namespace eng {

float AudioMixerGroup::gain() const { return mixer->gain(*this); }

// Uses the group's own name and not its path, so a nested group gives "MainMixer/soundeffects"
// without the "Master" in between.
std::string AudioMixerGroup::reference() const { return mixer->name() + "/" + name; }

// Turns a mixer file into an AudioMixer, listing every problem it finds.
class MixerReader {
public:
    MixerReader(AudioMixer& out, LoadContext& ctx) : out_(out), ctx_(ctx) {}

    void read(const json& root) {
        if (!root.is_object()) return ctx_.error("a mixer object", root);
        for (const auto& [key, value] : root.items()) {
            // The step lasts for one pass of the loop, so the error is reported at this key.
            PathStep step(ctx_, key);
            if (key != "parameters" && key != "groups") ctx_.error("an unknown field");
        }
        // Parameters first: the groups name them.
        if (root.contains("parameters")) {
            PathStep step(ctx_, "parameters");
            readParameters(root["parameters"]);
        }
        if (root.contains("groups")) {
            PathStep step(ctx_, "groups");
            readGroups(root["groups"]);
        }
        if (out_.groups_.empty()) ctx_.error("at least one group in \"groups\"");
    }

private:
    void readParameters(const json& j) {
        if (!j.is_object()) return ctx_.error("an object of parameter names and decibels", j);
        for (const auto& [name, value] : j.items()) {
            PathStep step(ctx_, name);
            // Starts at 0 dB so that the entry holds a defined level even when the value cannot be
            // read.
            float decibels = 0.f;
            readValue(decibels, value, ctx_);
            out_.parameters_[name] = decibels;
        }
    }

    void readGroups(const json& j) {
        if (!j.is_array()) return ctx_.error("a list of groups", j);
        out_.groups_.reserve(j.size()); // groups are handed out by address
        for (size_t i = 0; i < j.size(); ++i) {
            PathStep step(ctx_, "[" + std::to_string(i) + "]");
            readGroup(j[i]);
        }
    }

    void readGroup(const json& j) {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
            return ctx_.error("a group {\"name\": ..., \"parent\": ..., \"volume\": ...}", j);
        AudioMixerGroup g;
        g.mixer = &out_;
        g.name = j["name"].get<std::string>();
        // A group without a parent keeps its bare name as its path. Name and path are set before
        // the loop because readParent() builds the full path from the name, whatever order the
        // keys come in.
        g.path = g.name;
        for (const auto& [key, value] : j.items()) {
            PathStep step(ctx_, key);
            if (key == "parent") readParent(g, value);
            else if (key == "volume") readVolume(g, value);
            else if (key != "name") ctx_.error("an unknown field");
        }
        // Added only after its own keys are read, so a group cannot find itself as its parent and
        // a parent's index is lower than its child's. The recursion in gain() relies on this to
        // come to an end.
        out_.groups_.push_back(g);
    }

    // The parent is named before its children in the list.
    void readParent(AudioMixerGroup& g, const json& value) {
        // The first group wins when two share a name. With "Master" at index 0, a group "music"
        // naming it gets parent 0 and the path "Master/music".
        const auto& groups = out_.groups_;
        for (size_t i = 0; i < groups.size(); ++i) {
            if (value.is_string() && groups[i].name == value.get<std::string>()) {
                g.parent = static_cast<int>(i);
                g.path = groups[i].path + "/" + g.name;
                return;
            }
        }
        ctx_.error("the name of a group listed earlier", value);
    }

    // A name is accepted only if readParameters() has stored it, which is what lets gain() look it
    // up with at() without a check.
    void readVolume(AudioMixerGroup& g, const json& value) {
        if (value.is_number()) {
            g.volume = value.get<float>();
        } else if (value.is_string() && out_.parameters_.count(value.get<std::string>())) {
            g.volumeParameter = value.get<std::string>();
        } else {
            ctx_.error("decibels or the name of a parameter in \"parameters\"", value);
        }
    }

    AudioMixer& out_;
    LoadContext& ctx_;
};

// 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10. The formula alone would still give 0.0001 at
// -80 dB, hence the cut to a true zero.
float AudioMixer::decibelsToGain(float decibels) {
    return decibels <= kSilentDecibels ? 0.f : std::pow(10.f, decibels / 20.f);
}

std::unique_ptr<AudioMixer> AudioMixer::load(const std::string& name, const std::string& path,
                                             std::vector<std::string>& errors) {
    std::string error;
    auto root = JsonFile::read(path, error);
    if (!root) {
        errors.push_back(error);
        return nullptr;
    }
    // The groups store the address of this object, so it is created on the heap, where it stays
    // put when the pointer is returned.
    auto mixer = std::make_unique<AudioMixer>();
    mixer->name_ = name;
    LoadContext ctx(path, nullptr);
    MixerReader(*mixer, ctx).read(*root);
    if (!ctx.ok()) {
        errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
        return nullptr;
    }
    return mixer;
}

bool AudioMixer::setFloat(const std::string& parameter, float decibels) {
    // Looked up with find(), since indexing the map would create an entry for a misspelled name.
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        Log::write("mixer " + name_ + " has no parameter " + parameter);
        return false;
    }
    it->second = decibels;
    return true;
}

bool AudioMixer::getFloat(const std::string& parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    // The caller's `decibels` keeps its old value when the name is unknown.
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

// The match is a plain substring test on the path, so "music" also finds the children of
// "Master/music". The pointers lead into the mixer's own list and must not be used after the mixer
// is gone.
std::vector<AudioMixerGroup*> AudioMixer::findMatchingGroups(const std::string& subPath) {
    std::vector<AudioMixerGroup*> out;
    for (AudioMixerGroup& g : groups_)
        if (g.path.find(subPath) != std::string::npos) out.push_back(&g);
    return out;
}

// Multiplies gains from the group up to its root: a group at -20 dB under a parent at -20 dB gives
// 0.1 * 0.1 = 0.01, and a silent parent silences its whole branch. The group must belong to this
// mixer, because its parent index is looked up in this mixer's list.
float AudioMixer::gain(const AudioMixerGroup& group) const {
    float decibels = group.volumeParameter.empty() ? group.volume : parameters_.at(group.volumeParameter);
    float own = decibelsToGain(decibels);
    return group.parent >= 0 ? own * gain(groups_[group.parent]) : own;
}

} // namespace eng
