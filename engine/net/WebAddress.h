#pragma once
#include <optional>
#include <string>

namespace engine::detail {

// Why a request address is refused (malformed, no host, or a scheme other than http and https), or
// nullopt when it is fine. The texts never repeat the address, which may carry keys.
std::optional<std::string> CheckWebAddress(const std::string& url);

// While set, only loopback hosts (127.0.0.0/8, localhost, ::1) may be asked; any other address is
// refused before a name lookup. The test world sets it for its life, so no test reaches the network.
void SetLoopbackOnly(bool loopbackOnly) noexcept;
bool IsLoopbackOnly() noexcept;

} // namespace engine::detail
