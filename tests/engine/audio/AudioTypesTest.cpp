#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/testing/World.h"
#include "tests/support/RegisteredTypesTestSupport.h"

namespace engine {
namespace {

// Content names these types by these names: a rename would break every file that uses them.
TEST(RegisterAudioTypes, RegistersTheLayersTypesUnderTheirContentNames) {
    testing::World world;
    RegisterAudioTypes();
    RegisterAudioTypes(); // idempotent
    testing::ExpectRegisteredUnder({
        {"engine::AudioClip", typeid(AudioClip)},
        {"engine::AudioSource", typeid(AudioSource)},
        {"engine::AudioListener", typeid(AudioListener)},
    });
}

} // namespace
} // namespace engine
