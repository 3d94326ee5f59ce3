#pragma once

// Registers the content types of the pools (the pool configuration asset and its entries, the pool
// manager component, the bus keys). Called from RegisterServicesTypes().
void RegisterPoolTypes();
