/*
 * Opens the curl and crypto libraries by the names in the build configuration and calls a function
 * from each, then checks how failures are reported. Open returns a handle, or null with a message
 * in the error string. Bind looks a name up in that handle, fills a typed function pointer and
 * returns whether it was found.
 */
#include "engine/base/SharedLibrary.h"
#include "engine/BuildConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using engine::detail::SharedLibrary;

namespace {

using VersionText = const char* (*)();

const char* Placeholder() {
    return "placeholder";
}

} // namespace

TEST(SharedLibrary, OpensASystemLibraryBySonameAndBindsItsFunctions) {
    std::string error;
    void* curl = SharedLibrary::Open(engine::build::k_CurlLibrary, error);
    ASSERT_NE(curl, nullptr) << error;
    VersionText version = nullptr;
    ASSERT_TRUE(SharedLibrary::Bind(curl, "curl_version", version));
    EXPECT_EQ(std::strncmp(version(), "libcurl/", 8), 0) << version();
    // A second open is the same library, not a second copy of its state.
    EXPECT_EQ(SharedLibrary::Open(engine::build::k_CurlLibrary, error), curl);

    void* crypto = SharedLibrary::Open(engine::build::k_CryptoLibrary, error);
    ASSERT_NE(crypto, nullptr) << error;
    using VersionNumber = unsigned long (*)();
    VersionNumber number = nullptr;
    ASSERT_TRUE(SharedLibrary::Bind(crypto, "OpenSSL_version_num", number));
    // The soname's ABI number is the library's major version (libcrypto.so.3 is OpenSSL 3).
    const std::string soname = engine::build::k_CryptoLibrary;
    // OpenSSL 3 keeps the major version in the bits from 28 up: 0x30000000 >> 28 is 3, which
    // matches the 3 after the last dot of the soname.
    EXPECT_EQ(number() >> 28, std::stoul(soname.substr(soname.rfind('.') + 1))) << soname;
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsReportedNotBound) {
    std::string error;
    EXPECT_EQ(SharedLibrary::Open("libzr-no-such-library.so.0", error), nullptr);
    EXPECT_NE(error.find("libzr-no-such-library.so.0"), std::string::npos) << error;

    void* curl = SharedLibrary::Open(engine::build::k_CurlLibrary, error);
    ASSERT_NE(curl, nullptr) << error;
    // Starts non-null, so the check below proves that a failed Bind clears the pointer.
    VersionText missing = &Placeholder;
    EXPECT_FALSE(SharedLibrary::Bind(curl, "zr_no_such_function", missing));
    EXPECT_EQ(missing, nullptr);
    // Nothing opened, nothing found.
    VersionText none = nullptr;
    EXPECT_FALSE(SharedLibrary::Bind(nullptr, "curl_version", none));
}
