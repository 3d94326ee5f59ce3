#pragma once

// Registers every content type of the monetization and live services: the ads manager, its services and
// the ad widgets, the purchase manager, its stores, products, handlers and buttons, the rewarded-video
// button and what the items name of this module (`AdsLocation`, the shop pack kinds, the bus keys
// `IAPEventCode`, the currency product purchase handler); the analytics sinks; the remote configuration
// (settings, manager, services, the older singleton). Registers the types of the modules it builds on
// first. Idempotent; called by the game at boot and by tests.
void RegisterLiveTypes();
