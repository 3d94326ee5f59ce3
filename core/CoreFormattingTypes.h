#pragma once

// Registers the content types of the core framework's formatting, random, routine and logging helpers
// (localization terms, log configuration, number formats). Called once by the executable and by tests.
void RegisterCoreFormattingTypes();
