#pragma once

// Registers the content types of the game services (the game configuration asset, the lifecycle bus
// keys). Called once by the executable and by tests.
void RegisterServicesTypes();
