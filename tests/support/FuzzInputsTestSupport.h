#pragma once
// The kept inputs of one fuzzer (its seeds and every input it once crashed on), in name order.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

inline std::vector<std::filesystem::path> FuzzInputs(const std::string& reader) {
    std::vector<std::filesystem::path> files;
    for (const auto& item :
         std::filesystem::directory_iterator(std::filesystem::path(ZR_TEST_DATA_DIR) / "fuzz" / reader))
        if (item.is_regular_file()) files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace engine::test
