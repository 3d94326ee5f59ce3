#pragma once

namespace engine {

// Whether AssetDatabase::UnloadAll leaves the ended templates' memory (their parsed JSON, most of the
// content's heap) to the end of the process instead of freeing it node by node: for a quit that the
// process ends right after (zr sets it). The templates still end, so references to them read as gone.
// AssetDatabase::Reset puts it back (off).
void KeepTemplateMemoryAtUnload(bool keep) noexcept;

} // namespace engine
