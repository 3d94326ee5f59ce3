/*
 * Declares the label for 32-bit integer variables, adding only formatting to the base.
 */
#pragma once
#include "ui/text/ValueTextUI.h"

#include <cstdint>
#include <string>

class IntValueTextUI : public ValueTextUI<std::int32_t> {
public:
    static void Reflect(engine::TypeBuilder<IntValueTextUI>& t);

protected:
    void OnValueChanged(Changed data) override;
};
