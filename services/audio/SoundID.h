#pragma once
#include "core/serialization/SerializedEnum.h"

// Tags sound-id fields for the editor; it does nothing at run time.
struct SoundIDAttribute {};

// A sound named by an enum value (type name and value name), resolved at every use.
class SoundID : public SerializedEnum<SoundIDAttribute> {
public:
    using SerializedEnum<SoundIDAttribute>::SerializedEnum;

    static void Reflect(engine::TypeBuilder<SoundID>& t);
};
