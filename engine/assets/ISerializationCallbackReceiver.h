#pragma once

namespace engine {

// The serialisation callbacks: a type that implements this hears when the serialiser is about
// to write it and when it has just read it. Nested records get their after-read call before the
// object that holds them.
class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

} // namespace engine
