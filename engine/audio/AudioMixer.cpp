/*
 * Holds a mixer's live parameters and groups, and converts them to and from the flat fields used
 * for serialisation. OnBeforeSerialize fills the flat fields from the live state, and
 * OnAfterDeserialize rebuilds the live state from them. SetFloat and ClearFloat touch only a
 * parameter's current value, never its initial one.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::OnBeforeSerialize() {
    m_ExposedParameters.clear();
    // Writes the initial value, so a volume changed through SetFloat at run time does not reach
    // the serialised form.
    for (const auto& [parameter, p] : m_Params)
        m_ExposedParameters[parameter] = p.initial;
    m_GroupNames.clear();
    for (const auto& g : m_Groups)
        m_GroupNames.push_back(g->name);
}

void AudioMixer::OnAfterDeserialize() {
    m_Params.clear();
    for (const auto& [parameter, decibels] : m_ExposedParameters)
        ExposeParameter(parameter, std::clamp(decibels, k_MinDecibels, k_MaxDecibels));
    // Rebuilding destroys the old group objects, so pointers from earlier AddGroup or
    // FindMatchingGroups calls end here.
    m_Groups.clear();
    for (const auto& groupName : m_GroupNames)
        AddGroup(groupName);
}

void AudioMixer::ExposeParameter(const std::string& parameter, float decibels) {
    m_Params[parameter] = {decibels, decibels};
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = m_Params.find(parameter);
    // NaN is refused because clamp would pass it through: its comparisons are all false.
    if (it == m_Params.end() || std::isnan(value)) return false;
    it->second.value = std::clamp(value, k_MinDecibels, k_MaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = m_Params.find(parameter);
    if (it == m_Params.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = m_Params.find(parameter);
    if (it == m_Params.end()) return false;
    it->second.value = it->second.initial;
    return true;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName) {
    // Each group has its own allocation, so the returned pointer stays good while the vector
    // grows.
    m_Groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{groupName, this}));
    return m_Groups.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : m_Groups)
        if (g->name.find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

float AudioMixer::LinearToDecibels(float linear) {
    if (linear <= 0.0f) return k_MinDecibels;
    // A gain of 0.5 gives about -6 dB; very small gains stop at the floor.
    return std::max(k_MinDecibels, 20.0f * std::log10(linear));
}

float AudioMixer::DecibelsToLinear(float decibels) {
    // The floor means silence, so -80 dB gives exactly 0 rather than 0.0001, matching
    // LinearToDecibels for zero gain.
    if (decibels <= k_MinDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

std::vector<std::string> AudioMixer::ExposedParameterNames() const {
    std::vector<std::string> names;
    names.reserve(m_Params.size());
    for (const auto& [name, param] : m_Params)
        names.push_back(name);
    return names;
}

} // namespace engine
