#pragma once

// Registers every content type of the UI toolkit (and the core types it builds on).
void RegisterUiToolkitTypes();
