// Save-file write and read of one 1,000-entry record: a list of 1,000 guid texts under one key (the
// shape of an item list saved by guid), plain against AES. Encrypted runs start after the file's key
// is derived and cached, as every save after the first in a run does.
#include "engine/storage/SaveFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>

using namespace engine;

namespace {

std::vector<std::string> Guids() {
    std::mt19937_64 random(7);
    std::vector<std::string> guids;
    for (int i = 0; i < 1000; ++i) {
        char text[40];
        std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                      static_cast<unsigned long long>(random()));
        guids.emplace_back(text);
    }
    return guids;
}

struct BenchFolder {
    BenchFolder()
        : path(std::filesystem::temp_directory_path() / ("zr-savebench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
        SaveFile::SetDataFolder(path);
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

SaveFileSettings Settings(bool encrypted) {
    return encrypted ? SaveFileSettings("bench.json", SaveFileEncryption::AES)
                     : SaveFileSettings("bench.json");
}

void BM_SaveFileWrite(benchmark::State& state) {
    BenchFolder folder;
    const auto guids = Guids();
    const auto settings = Settings(state.range(0) != 0);
    SaveFile::Save("items", guids, settings); // derives and caches the key when encrypted
    for (auto _ : state)
        SaveFile::Save("items", guids, settings);
}

void BM_SaveFileRead(benchmark::State& state) {
    BenchFolder folder;
    const auto guids = Guids();
    const auto settings = Settings(state.range(0) != 0);
    SaveFile::Save("items", guids, settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFile::Load<std::vector<std::string>>("items", {}, settings));
}

} // namespace

BENCHMARK(BM_SaveFileWrite)->ArgName("encrypted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFileRead)->ArgName("encrypted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
