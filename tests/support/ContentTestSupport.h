#pragma once
#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace persistence_test {

// Loads content files given in memory and fails the test on any content error.
inline void LoadContent(std::vector<engine::ContentFile> files) {
    const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
    ASSERT_TRUE(report.ok()) << report.errors.front();
}

template <class T> T& Asset(const std::string& path) {
    T* asset = engine::AssetDatabase::Load<T>(path);
    if (asset == nullptr) {
        throw std::runtime_error("no asset " + path);
    }
    return *asset;
}

inline std::string AssetJson(const std::string& type, const std::string& fields) {
    return R"({"type": ")" + type + R"(", "fields": )" + fields + "}";
}

} // namespace persistence_test
