#pragma once
#include <optional>
#include <string>

namespace engine::detail {

// Why a request address is refused (malformed, no host, or a scheme other than http and https), or
// nullopt when it is fine. The texts never repeat the address, which may carry keys.
std::optional<std::string> CheckWebAddress(const std::string& url);

// Sets libcurl up for the process (once; any thread).
void EnsureCurl();

} // namespace engine::detail
