#pragma once

// Registers the content types of the live-services module's analytics sinks and remote configuration
// (and, first, those of the modules they build on). Idempotent.
void RegisterLiveTypes();
