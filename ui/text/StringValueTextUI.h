/*
 * Declares the label for string variables, whose values need no number formatting.
 */
#pragma once
#include "ui/text/ValueTextUI.h"

#include <cstdint>
#include <string>

class StringValueTextUI : public ValueTextUI<std::string> {
public:
    static void Reflect(engine::TypeBuilder<StringValueTextUI>& t);

protected:
    void OnValueChanged(Changed data) override;
};
