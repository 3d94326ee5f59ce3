#pragma once

// Registers the content types of the object and transform helpers (the copy flags, the editor-side
// holders, the parent constraint the flattening adds). Called from RegisterCoreTypes().
void RegisterCoreHelperTypes();
