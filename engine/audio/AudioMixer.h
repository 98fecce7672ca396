#pragma once
// The audio mixer as a record: its authored groups, snapshots and exposed parameters. Snapshot
// transitions and parameter values are recorded; no blend is simulated and nothing is heard.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    AudioMixerGroup() = default;
    // The path from the mixer's root group, "Master/UI".
    const std::string& path() const { return path_; }
    Ref<AudioMixer> audioMixer() const { return mixer_; }
    ENGINE_DECLARE_FIELDS(AudioMixerGroup)

private:
    friend class AudioMixer;
    std::string path_;
    Ref<AudioMixer> mixer_;
};

class AudioMixerSnapshot : public Object {
public:
    AudioMixerSnapshot() = default;
    Ref<AudioMixer> audioMixer() const { return mixer_; }
    // The mixer's transition to this snapshot alone.
    void TransitionTo(float timeToReach);
    ENGINE_DECLARE_FIELDS(AudioMixerSnapshot)

private:
    friend class AudioMixer;
    Ref<AudioMixer> mixer_;
};

class AudioMixer : public Object {
public:
    struct Transition {
        std::vector<Ref<AudioMixerSnapshot>> snapshots;
        std::vector<float> weights;
        float timeToReach = 0;
    };

    // The newest transitions, oldest first: a long run (a phase that blends every frame) keeps only the
    // last kKept, in storage reused from call to call.
    class TransitionLog {
    public:
        static constexpr std::size_t kKept = 64;
        std::size_t size() const { return slots_.size(); }
        bool empty() const { return slots_.empty(); }
        const Transition& operator[](std::size_t index) const { return slots_[(first_ + index) % slots_.size()]; }
        const Transition& at(std::size_t index) const;
        const Transition& back() const { return (*this)[size() - 1]; }
        void Record(const std::vector<Ref<AudioMixerSnapshot>>& snapshots, const std::vector<float>& weights,
                    float timeToReach);

    private:
        std::vector<Transition> slots_;
        std::size_t first_ = 0; // the oldest slot once all are in use
    };

    AudioMixer() = default;

    // Authoring (content set-up and tests): a group at a path ("Master/UI", named after its last
    // part), a snapshot, an exposed parameter with its authored value.
    Ref<AudioMixerGroup> AddGroup(const std::string& path);
    Ref<AudioMixerSnapshot> AddSnapshot(const std::string& name);
    void ExposeParameter(const std::string& name, float authoredValue = 0);

    // The groups named subPath or whose path ends in "/" + subPath, in authored order.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;
    Ref<AudioMixerSnapshot> FindSnapshot(const std::string& name) const;
    // Unequal lengths, or a snapshot of another mixer (or none), are ArgumentException; a negative
    // time counts as 0.
    void TransitionToSnapshots(const std::vector<Ref<AudioMixerSnapshot>>& snapshots,
                               const std::vector<float>& weights, float timeToReach);

    // An exposed parameter holds a set value until ClearFloat; unknown names answer false.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    bool ClearFloat(const std::string& name);

    const TransitionLog& transitions() const { return transitions_; }

    ENGINE_DECLARE_FIELDS(AudioMixer)

private:
    struct Parameter {
        float authored = 0;
        std::optional<float> set;
    };
    std::vector<Ref<AudioMixerGroup>> groups_;
    std::vector<Ref<AudioMixerSnapshot>> snapshots_;
    OrderedMap<std::string, Parameter> parameters_;
    TransitionLog transitions_;
};

} // namespace Engine
