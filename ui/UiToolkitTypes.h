#pragma once

// Registers the content types of the UI toolkit (grid layout, transform records, lazy transforms).
// Called once by the executable and by tests.
void RegisterUiToolkitTypes();
