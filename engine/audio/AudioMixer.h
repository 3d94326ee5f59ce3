#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/ISerializationCallbackReceiver.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

// A named output bus of a mixer that sources route to.
struct AudioMixerGroup {
    std::string name;
    AudioMixer* audioMixer = nullptr;
};

// A mixer asset: output groups and exposed parameters (volumes in decibels). Setting or reading a
// parameter that is not exposed returns false and changes nothing. Volumes clamp to [-80, 20] dB.
// Content lists the exposed parameters with their initial values ("exposedParameters") and the
// group names ("groups"); reading the asset exposes them afresh.
class AudioMixer : public DataAsset, public ISerializationCallbackReceiver {
public:
    static constexpr float k_MinDecibels = -80.0f;
    static constexpr float k_MaxDecibels = 20.0f;

    explicit AudioMixer(std::string mixerName = {}) { name(std::move(mixerName)); }

    static void Reflect(TypeBuilder<AudioMixer>& t);
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    void ExposeParameter(const std::string& parameter, float decibels = 0.0f);
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    bool ClearFloat(const std::string& parameter);
    // The exposed parameters' names, in name order.
    std::vector<std::string> ExposedParameterNames() const;
    AudioMixerGroup* AddGroup(const std::string& groupName);
    // Groups whose name contains `subPath` ("" gives all), in the order added.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath);

    // Linear gain (0..1, 1 = unity) to decibels and back; 0 gain is k_MinDecibels.
    static float LinearToDecibels(float linear);
    static float DecibelsToLinear(float decibels);

private:
    struct Param {
        float initial;
        float value;
    };
    std::map<std::string, float> m_ExposedParameters;
    std::vector<std::string> m_GroupNames;
    std::map<std::string, Param> m_Params;
    std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups;
};

} // namespace engine
