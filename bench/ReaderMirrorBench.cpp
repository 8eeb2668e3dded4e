// What the screen-reader mirror costs a frame: the game's board (English
// level 1) and level selection (its 100-odd level buttons), each read into
// the mirror's tree, and take() on a frame where nothing changed (the tree
// made and compared, nothing handed over), as the page does after each
// frame it runs.
//   cmake --preset release && cmake --build --preset release --target septet_reader_mirror_bench
//   build/release/bench/septet_reader_mirror_bench

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Launcher.h"
#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/ui/ReaderMirror.h"
#include "game/Scripts/GamePref.h"

namespace {

// The game started on a screen, in English, in a folder of its own.
class Opened {
public:
    explicit Opened(const std::string& scene) {
        std::string folder = (std::filesystem::temp_directory_path() / "septet-mirror-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
        data_ = folder;
        LaunchOptions options;
        options.dataDir = data_;
        options.assetDir = SEPTET_STAGED_ASSETS;
        options.language = "en";
        options.ads = false;
        options.launchesPrograms = false;
        game_ = Launcher::start(options);
        GamePref::saveGameMode(GameMode::Predefinit);
        GamePref::saveNivell(0);
        engine::World& world = engine::world();
        world.loadScene(scene);
        world.applyPendingChanges();
        for (int i = 0; i < 10; ++i) world.tick(1.0f / 60);
    }

    ~Opened() {
        game_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

private:
    std::filesystem::path data_;
    std::unique_ptr<engine::ScopedContext> game_;
};

void tree(benchmark::State& state, const std::string& scene) {
    Opened opened(scene);
    engine::ReaderMirror mirror;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string made = mirror.tree(engine::world());
        bytes = made.size();
        benchmark::DoNotOptimize(made.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void unchanged(benchmark::State& state, const std::string& scene) {
    Opened opened(scene);
    engine::ReaderMirror mirror;
    mirror.take(engine::world());
    for (auto _ : state) benchmark::DoNotOptimize(mirror.take(engine::world()));
}

BENCHMARK_CAPTURE(tree, board, std::string("LetraGameScene"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(unchanged, board, std::string("LetraGameScene"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tree, levels, std::string("LetraSelectNivell"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(unchanged, levels, std::string("LetraSelectNivell"))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
