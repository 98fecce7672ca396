/*
 * Models a mixer as plain data: groups and snapshots it creates and lists, named parameters, and a
 * bounded log of requested transitions. Groups and snapshots point back to their mixer, which lets
 * a snapshot start its own transition and lets the mixer refuse foreign ones. Transitions are
 * checked and recorded, and change no parameter.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {
bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: the subtraction is unsigned and would wrap for a tail longer
    // than the text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    // A single snapshot is a blend with weight 1, so it passes the same checks and lands in the
    // same log.
    mixer_->TransitionToSnapshots({Ref<AudioMixerSnapshot>::FromObject(this)}, {1.0f}, timeToReach);
}

Ref<AudioMixerGroup> AudioMixer::AddGroup(const std::string& path) {
    auto group = Object::Create<AudioMixerGroup>();
    auto slash = path.rfind('/');
    // The name is the last path segment: "Master/Music/Drums" gives "Drums". Parent groups aren't
    // created.
    group->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    group->path_ = path;
    group->mixer_ = Ref<AudioMixer>::FromObject(this);
    groups_.push_back(group);
    return group;
}

Ref<AudioMixerSnapshot> AudioMixer::AddSnapshot(const std::string& name) {
    auto snapshot = Object::Create<AudioMixerSnapshot>();
    snapshot->SetName(name);
    snapshot->mixer_ = Ref<AudioMixer>::FromObject(this);
    snapshots_.push_back(snapshot);
    return snapshot;
}

void AudioMixer::ExposeParameter(const std::string& name, float authoredValue) {
    // Exposing a name again replaces its entry, so a value set before is dropped too.
    parameters_[name] = Parameter{authoredValue, std::nullopt};
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<Ref<AudioMixerGroup>> found;
    // The added slash makes the tail match whole segments: "Music" finds "Master/Music" but not
    // "Master/OldMusic", and "Music/Drums" finds "Master/Music/Drums".
    for (const auto& group : groups_)
        if (group && (group->name() == subPath || EndsWith(group->path(), "/" + subPath)))
            found.push_back(group);
    return found;
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(const std::string& name) const {
    // With equal names the one added first wins; no match gives an empty reference.
    for (const auto& snapshot : snapshots_)
        if (snapshot && snapshot->name() == name) return snapshot;
    return {};
}

void AudioMixer::TransitionToSnapshots(const std::vector<Ref<AudioMixerSnapshot>>& snapshots,
                                       const std::vector<float>& weights, float timeToReach) {
    // All checks come before Record, so a refused call leaves the log as it was. Snapshots and
    // weights are paired by index, hence the equal sizes.
    if (snapshots.size() != weights.size())
        throw ArgumentException("The number of snapshots and weights must be the same.");
    for (const auto& snapshot : snapshots)
        if (!snapshot || snapshot->mixer_.get() != this)
            throw ArgumentException("Every snapshot must belong to the mixer it transitions.");
    transitions_.Record(snapshots, weights, timeToReach < 0 ? 0 : timeToReach);
}

const AudioMixer::Transition& AudioMixer::TransitionLog::at(std::size_t index) const {
    if (index >= slots_.size()) throw ArgumentOutOfRangeException("index");
    return (*this)[index];
}

void AudioMixer::TransitionLog::Record(const std::vector<Ref<AudioMixerSnapshot>>& snapshots,
                                       const std::vector<float>& weights, float timeToReach) {
    // The log grows to kKept entries and then works as a ring in which first_ is the oldest slot.
    // With a kKept of 4, the fifth transition overwrites slot 0 and first_ becomes 1, so the order
    // from old to new is 1, 2, 3, 0.
    if (slots_.size() < kKept) {
        slots_.push_back({snapshots, weights, timeToReach});
        return;
    }
    Transition& slot = slots_[first_];
    first_ = (first_ + 1) % kKept;
    // assign reuses the storage the slot's vectors already have.
    slot.snapshots.assign(snapshots.begin(), snapshots.end());
    slot.weights.assign(weights.begin(), weights.end());
    slot.timeToReach = timeToReach;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    // Only exposed names can be set; an unknown one isn't added.
    if (it == parameters_.end()) return false;
    it->second.set = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    // A set value hides the authored one without changing it: authored -6 and set -20 reads -20,
    // and -6 again after ClearFloat. For an unknown name, value is left untouched.
    value = it->second.set.value_or(it->second.authored);
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.set.reset();
    return true;
}

} // namespace Engine

// The stored fields of AudioMixer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AudioMixerGroup, Object)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AudioMixerSnapshot, Object)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::AudioMixer, Object)
