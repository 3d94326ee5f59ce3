#pragma once

// Registers the live services' content types: `AdsLocation`, the shop pack kinds, the rewarded-video
// button, the currency product purchase handler and the bus keys `IAPEventCode`. Registers the item
// types first. Idempotent; called by the game at boot and by tests.
void RegisterLiveTypes();
