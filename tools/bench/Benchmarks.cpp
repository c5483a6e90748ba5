// Each figure is a ratio, to a frame or to something else measured in the same run, and its label gives the goal.

#include "AllocationCount.h"
#include "app/SceneManager.h"
#include "driver/Player.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;
using driver::frameTime;
using driver::Player;
using engine::Seconds;

Seconds timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

void reportMean(benchmark::State& state, const char* name, double sum)
{
    state.counters[name] = {sum, benchmark::Counter::kAvgIterations};
}

/// A frame of the game's loop, short of what the renderer does with the draw list.
void runFrame(Player& game)
{
    game.step();
    engine::runner().draw();
}

/// The game puts off an upload until the image is seen. Here each is paid for at once, so that none is left out.
void uploadOnLoad(Player& game, std::vector<std::string>& files)
{
    game.watchImages([&renderer = game.renderer().sdl(), &files](platform::Image& image) {
        image.uploadTo(renderer);
        files.push_back(image.name());
    });
}

void loadBare(SDL_Renderer& renderer, const std::vector<std::string>& files)
{
    std::vector<platform::Owned<SDL_Texture, SDL_DestroyTexture>> textures;
    textures.reserve(files.size());
    for (const std::string& file : files)
        textures.emplace_back(IMG_LoadTexture(&renderer, (driver::Options{}.assets / file).c_str()));
}

void sceneSwitch(benchmark::State& state, const std::function<void()>& switchScene)
{
    Player game;
    std::vector<std::string> files;
    uploadOnLoad(game, files);

    Seconds ours{};
    Seconds bare{};
    while (state.KeepRunning()) {
        files.clear();
        const Seconds time = timeOf([&] {
            switchScene();
            runFrame(game);
        });
        state.SetIterationTime(time.count());
        ours += time;
        bare += timeOf([&] { loadBare(game.renderer().sdl(), files); });
    }
    state.counters["x_bare_load"] = ours / bare;
    reportMean(state, "frames", ours / frameTime);
    state.SetLabel("goal: 1.25 x at most, within 1 frame");
}

/// A day's first cycle, in a game that has played none of its sounds yet. A tap's images are read in different frames,
/// so this gives both the slowest single frame, the tap included, and all the work of the costliest tap.
void firstTaps(benchmark::State& state, int day)
{
    Seconds slowestFrames{};
    Seconds costliestTaps{};
    while (state.KeepRunning()) {
        Player game;
        std::vector<std::string> files;
        uploadOnLoad(game, files);
        game.reachDay(day);

        Seconds slowestFrame{};
        Seconds costliestTap{};
        for (int tap = 0; tap < 10; ++tap) {
            Seconds wholeTap{};
            for (int frame = 0; frame < 24; ++frame) {
                const Seconds time = timeOf([&] {
                    if (frame == 0)
                        game.tapExercise();
                    runFrame(game);
                });
                slowestFrame = std::max(slowestFrame, time);
                wholeTap += time;
            }
            costliestTap = std::max(costliestTap, wholeTap);
        }
        state.SetIterationTime(slowestFrame.count());
        slowestFrames += slowestFrame;
        costliestTaps += costliestTap;
    }
    reportMean(state, "frames", slowestFrames / frameTime);
    reportMean(state, "frames_whole_tap", costliestTaps / frameTime);
    state.SetLabel("goal: under 0.25");
}

void busiestFrame(benchmark::State& state)
{
    Player game;
    game.reachDay(3);
    game.winDay();

    Seconds sum{};
    while (state.KeepRunning()) {
        // So little time passes that the five bursts stay at their height, but enough that every frame differs.
        const Seconds time = timeOf([&] {
            game.step(1, 20us);
            engine::runner().draw();
        });
        state.SetIterationTime(time.count());
        sum += time;
    }
    reportMean(state, "percent_of_frame", 100 * sum / frameTime);
    state.counters["quads"] = static_cast<double>(engine::runner().picture().quads().size());
    state.SetLabel("goal: under 1");
}

/// Half a second of each screen in motion, between the moments at which things start and end.
void quietFrames(benchmark::State& state)
{
    std::size_t allocations = 0;
    while (state.KeepRunning()) {
        Player game;
        const auto watch = [&] {
            runFrame(game);
            const std::size_t before = bench::allocationCount();
            for (int frame = 0; frame < 30; ++frame)
                runFrame(game);
            allocations += bench::allocationCount() - before;
        };
        game.reachTitle();
        game.wait(1.1s);
        watch(); // sparkles
        game.reachChooser();
        watch(); // sliding cards
        game.chooseDay(3);
        game.press(driver::spot::settings);
        watch(); // the opening fan
        game.wait(1s);
        game.winDay();
        watch(); // five bursts
        game.goOn();
        watch(); // falling drops
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel("goal: 0");
}

void wholePlan(benchmark::State& state)
{
    Player game;
    game.reachTitle();
    game.reachChooser();
    const int firstFrame = game.frame();

    const Seconds time = timeOf([&] {
        while (state.KeepRunning()) {
            game.playPlan();
            game.takeEvents();
        }
    });
    state.counters["x_real_time"] = frameTime * (game.frame() - firstFrame) / time;
    state.SetLabel("goal: 300 at least");
}

} // namespace

// The library keeps the benchmarks that are registered with it, which the analyser takes for a leak.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
int main(int count, char** words)
{
    const auto timed = [](const std::string& name, int iterations, auto function, auto... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
            ->UseManualTime()
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    };
    timed("switch/title", 40, sceneSwitch, SceneManager::OnMainMenu);
    timed("switch/chooser", 40, sceneSwitch, SceneManager::OnChooseBunch);
    timed("switch/break", 40, sceneSwitch, SceneManager::OnDrinkWater);
    for (int day = 1; day <= 10; ++day)
        timed("switch/day" + std::to_string(day), 40, sceneSwitch, [day] { SceneManager::OnLevel(day); });
    for (int day = 1; day <= 10; ++day)
        timed("firstTaps/day" + std::to_string(day), 5, firstTaps, day);
    timed("busiestFrame", 20000, busiestFrame);
    benchmark::RegisterBenchmark("quietFrames", quietFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("wholePlan", wholePlan)->Iterations(5)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&count, words);
    if (benchmark::ReportUnrecognizedArguments(count, words))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
