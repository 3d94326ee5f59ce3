/*
 * Declares the label for float variables, which supplies only the value's formatting.
 */
#pragma once
#include "ui/text/ValueTextUI.h"

#include <cstdint>
#include <string>

class FloatValueTextUI : public ValueTextUI<float> {
public:
    static void Reflect(engine::TypeBuilder<FloatValueTextUI>& t);

protected:
    void OnValueChanged(Changed data) override;
};
