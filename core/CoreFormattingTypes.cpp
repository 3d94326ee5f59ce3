#include "core/CoreFormattingTypes.h"

#include "core/helpers/LocalizationTerm.h"

void RegisterCoreFormattingTypes() {
    engine::RegisterEnum<LocalizationTerm>();
}
