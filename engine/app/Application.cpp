/*
 * Opens the program's services in dependency order, drives the frame loop and closes everything
 * again. open must succeed before begin, step and finish, which run calls in turn; the engine owns
 * the renderer, audio and event system, and the raw pointers here only borrow them. A window's
 * frames take their length from the clock and are drawn, while headless frames have a fixed length
 * and are drawn only when timed. Replay input is matched to frames by frame_, so that counter must
 * move exactly once per tick.
 */
#include "engine/app/Application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/app/EngineModules.h"
#include "engine/app/FrameTimeLog.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioCache.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/AssetRoot.h"
#include "engine/platform/CacheFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ToastView.h"
#include "engine/prefs/EchoingStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr size_t kHeadlessLoadStepsPerFrame = 4;  // a headless load's work per frame
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window, a debugger) is not a leap
constexpr int kHeadlessWidth = 1920, kHeadlessHeight = 1080;
}  // namespace

Application::Application(LaunchOptions options) : options_(std::move(options)) {}

// Also runs after an open that failed halfway, hence the tests on window_ and sdlOpen_. The engine
// goes while the preference store is still current and the window still exists, because the
// renderer it owns was made on that window; SDL closes last.
Application::~Application() {
    AudioCache::setWorkerThreads(0);
    engine_.reset();
    PreferenceStore::setCurrent(nullptr);
    prefs_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlOpen_) SDL_Quit();
}

namespace {

// Scenes come and go in large blocks (rasters, clips, pictures). By default the allocator raises
// its mmap threshold after each such block is freed, so the next ones land in the heaps, where
// what a scene leaves stays resident behind live blocks; and each thread's heap keeps up to twice
// that threshold free at its top. Fixed thresholds hand large blocks back the moment they go, and
// the worker threads share one heap rather than keeping a slack of their own each.
void returnFreedBlocks() {
#ifdef __GLIBC__
    // Setting a threshold also stops glibc from adjusting it, so a block of 300 KiB stays above
    // the mmap limit however many large blocks were freed before it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

// Each stage leans on earlier ones: the store needs the data folder, the renderer needs SDL and
// the window, and the caches need the renderer. A false return leaves what was opened for the
// destructor to close.
bool Application::open(const std::string& gameName) {
    returnFreedBlocks();
    // SDL drops every category but the application's below critical: a renderer or audio
    // fault would pass in silence.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    // SDL_Log writes to this category at info level, so the progress lines would vanish if it
    // stayed at warnings.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO);
    // The hint has to be set before SDL starts video, since that is when the driver is chosen.
    if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS | (options_.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(flags) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL could not start: %s", SDL_GetError());
        return false;
    }
    sdlOpen_ = true;
    if (!findAssets()) return false;

    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        // Used only when no folder was given. SDL allocates the string, so it is copied and freed;
        // on failure dataDir_ stays empty, which openCaches allows for.
        if (char* pref = SDL_GetPrefPath(gameName.c_str(), gameName.c_str())) {
            dataDir_ = pref;
            SDL_free(pref);
        }
    }
    prefs_ = openPreferenceStore(dataDir_);
    if (!prefs_) return false;  // another copy plays on this folder; it has said so
    // The wrapper takes over the real store, so this must happen before setCurrent publishes the
    // pointer.
    if (options_.echoStores) prefs_ = std::make_unique<EchoingStore>(std::move(prefs_));
    PreferenceStore::setCurrent(prefs_.get());

    engine_ = std::make_unique<Engine>();
    // Without a given seed the clock supplies one. It is logged below, so a run's seed can be
    // passed back with --seed. Seeding comes before the modules are installed, so random numbers
    // they draw follow from it as well.
    uint64_t seed = options_.seed.value_or(
        uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine_->random().seed(seed);
    installEngineModules(*engine_);
    audio_ = engine_->addSubsystem(
        std::make_unique<Audio>(options_.headless ? Audio::Output::Silent : Audio::Output::Device));
    audio_->logPlays = switchedOn(options_.soundLog, gameName, "SOUND_LOG");
    events_ = engine_->subsystem<EventSystem>();
    SDL_Log("%s starting: data folder '%s', seed %llu", gameName.c_str(), dataDir_.c_str(),
            static_cast<unsigned long long>(seed));

    Platform& platform = Platform::get();
    platform.setInternetReachable(!options_.offline);
    platform.setOpenUrlsInBrowser(!options_.headless);
    platform.keepScreenAwake(true);

    std::unique_ptr<Renderer> renderer;
    if (options_.headless) {
        renderer = std::make_unique<Renderer>(kHeadlessWidth, kHeadlessHeight);
    } else {
        window_ =
            SDL_CreateWindow(gameName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.windowWidth, options_.windowHeight, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no window: %s", SDL_GetError());
            return false;
        }
        renderer = std::make_unique<Renderer>(window_, vsync_);
    }
    // Tested while the renderer is still a local, so one that failed to open is never handed to
    // the engine.
    if (!renderer->ok()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no renderer: %s", SDL_GetError());
        return false;
    }
    if (window_) fitWindowTo(*renderer);
    renderer_ = engine_->addSubsystem(std::move(renderer));
    openCaches(gameName);
    // Headless runs keep every load on the main thread and slice it by steps, not time, so they
    // stay exact to the frame: a replay plays the same session on any machine.
    if (options_.headless) {
        engine_->scenes().loadStepsPerFrame = kHeadlessLoadStepsPerFrame;
    } else {
        renderer_->textures().setWorkerThreads(WorkerPool::suggestedThreads());
        AudioCache::setWorkerThreads(1);
    }
    ToastView::create();
    frameTimes_ = FrameTimeLog::wanted(options_.frameTimes, gameName);
    if (frameTimes_) engine_->scenes().loadFinished = FrameTimeLog::load;
    return true;
}

bool Application::findAssets() {
    AssetRoot::Search where = AssetRoot::forThisProgram(options_.assetsDir);
    std::string assets = AssetRoot::locate(where);
    if (assets.empty()) {
        std::string looked;
        // The candidates are listed only on failure, to tell the user where the folder was looked
        // for.
        for (const std::string& dir : AssetRoot::candidates(where)) looked += " '" + dir + "'";
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "no assets folder (looked in%s); set VELVETMANE_ASSETS or --assets",
                     looked.c_str());
        return false;
    }
    AssetRoot::set(assets);
    SDL_Log("assets from '%s'", assets.c_str());
    return true;
}

// Each side is limited separately: with a limit of 4096 on both, a 5000x2000 window becomes
// 4096x2000. A limit of 0 is taken as none, and if the renderer cannot be asked the window keeps
// its size.
void Application::fitWindowTo(Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.sdl(), &info) != 0) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    int fitW = info.max_texture_width > 0 ? std::min(w, info.max_texture_width) : w;
    int fitH = info.max_texture_height > 0 ? std::min(h, info.max_texture_height) : h;
    if (fitW == w && fitH == h) return;
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "the %s renderer holds at most %dx%d; the window shrinks from %dx%d", info.name,
                info.max_texture_width, info.max_texture_height, w, h);
    SDL_SetWindowSize(window_, fitW, fitH);
}

// Needs renderer_ to be set. The error code passed to the filesystem calls keeps a failure from
// throwing: a cache that cannot be used costs time, not the run.
void Application::openCaches(const std::string& gameName) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Earlier builds kept the caches beside the saved progress; they are not progress.
    if (!dataDir_.empty())
        for (const char* old : {"art-cache", "sound-cache"})
            fs::remove_all(fs::path(dataDir_) / old, ignored);
    std::string root = options_.dataDir.empty() ? CacheFolder::forUser(gameName)
                                                : (fs::path(options_.dataDir) / "cache").string();
    if (root.empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "no cache folder: art and sounds are made again on every run");
        return;
    }
    CacheFolder::prune(root);
    fs::path sounds = fs::path(root) / "sounds";
    // create_directories gives false when the folder already exists, so is_directory is asked
    // before calling it a failure.
    if (fs::create_directories(sounds, ignored) || fs::is_directory(sounds, ignored))
        AudioCache::setDir(sounds.string());
    else
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO,
                    "cannot make the sound cache folder '%s'; sounds are "
                    "made again on every run",
                    sounds.string().c_str());
    renderer_->textures().setDiskCacheDir((fs::path(root) / "art").string());
}

void Application::pause(bool paused) {
    engine_->applicationPause(paused);
    audio_->setApplicationPaused(paused);
}

// Losing focus pauses the game but frames go on; hiding or minimising also sets hidden_, which
// makes step idle. Each event is passed on to the event system afterwards, whatever was done with
// it here.
void Application::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Platform::get().quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    hidden_ = true;
                    pause(true);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    // A window can be reported shown without having been hidden, and that must not
                    // lift a pause set for another reason.
                    if (hidden_) pause(false);
                    hidden_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    pause(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    pause(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    events_->handleSdlEvent(e);
}

int Application::run(const std::string& firstScene) {
    if (!begin(firstScene)) return 2;
    while (step()) {
    }
    return finish() ? 0 : 1;
}

bool Application::begin(const std::string& firstScene) {
    SceneManager& scenes = engine_->scenes();
    if (!scenes.hasScene(firstScene)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no scene is called '%s'", firstScene.c_str());
        return false;
    }
    if (!options_.replayPath.empty()) {
        std::string error;
        replay_ = ReplayScript::load(options_.replayPath, error);
        if (!replay_) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "replay %s: %s", options_.replayPath.c_str(),
                         error.c_str());
            return false;
        }
    }
    scenes.loadScene(firstScene);
    scenes.endOfFrame();
    // Read after the scene calls, so the time they take is not counted into the first frame.
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

// The end conditions are tested before anything else, so a run of 0 seconds ends without a frame.
bool Application::step() {
    if (Platform::get().quitRequested()) return false;
    // Game time is a sum of frame steps and may land a rounding error short of the limit; the
    // small slack avoids an extra frame.
    if (options_.seconds && engine_->time().unscaledTime() + 1e-9 >= *options_.seconds)
        return false;
    // The end frame itself does not run: with 100, frames 0 to 99 do.
    if (replay_ && replay_->endFrame && frame_ >= *replay_->endFrame) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    if (options_.headless) {
        if (frameTimes_)
            timedFrame(kHeadlessStep);  // drawn as well, so a headless run measures a scene too
        else
            tickOnce(kHeadlessStep);
        return true;
    }
    if (hidden_) {
        // With a null event SDL leaves what it finds in the queue, so the next step still handles
        // it. Resetting lastFrame_ keeps the hidden time out of the next frame's length.
        SDL_WaitEventTimeout(nullptr, 100);  // idle: no frames while nobody can see them
        lastFrame_ = SDL_GetPerformanceCounter();
        return true;
    }
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    // The counter difference over its frequency gives seconds. A stall of 0.5 s is passed on as
    // 0.1 s, so the game falls behind the clock instead of jumping.
    float dt = std::min(float(double(now - lastFrame_) / frequency), kLongestFrame);
    lastFrame_ = now;
    if (frameTimes_) {
        timedFrame(dt);
    } else {
        tickOnce(dt);
        renderer_->renderFrame();
    }
    // Without vsync nothing else holds the loop back. A frame that took 4 ms leaves about 12.67
    // ms, cut to a 12 ms delay, so the cap is approximate.
    if (!vsync_) {
        double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < 1.0 / 60.0) SDL_Delay(Uint32((1.0 / 60.0 - spent) * 1000.0));
    }
    return true;
}

// Present time is reported apart from drawing: if renderFrame takes 9 ms and 6 of them are the
// present, drawn is 3. tickOnce has already raised frame_, so the first frame is logged as 1.
void Application::timedFrame(float dt) {
    Uint64 start = SDL_GetPerformanceCounter();
    tickOnce(dt);
    Uint64 updated = SDL_GetPerformanceCounter();
    renderer_->renderFrame();
    double present = renderer_->lastPresentMs();
    double drawn = FrameTimeLog::millis(updated, SDL_GetPerformanceCounter()) - present;
    FrameTimeLog::frame(frame_, FrameTimeLog::millis(start, updated), drawn, present);
}

// Replay input goes in before the tick that should see it, numbered from 0 because frame_ rises
// afterwards. Saving follows the tick, so changes made in this frame are included.
void Application::tickOnce(float dt) {
    if (replay_) replay_->feed(frame_, *events_);
    ++frame_;
    engine_->tick(dt);
    prefs_->savePending();
}

// The game hears of the quit first, so that what it stores in response is part of the last save.
bool Application::finish() {
    engine_->applicationQuit();
    // Progress that never reached the disk is a failed run, whatever else went well.
    const bool saved = prefs_->saveBeforeQuit();
    if (options_.screenshotPath.empty()) return saved;
    // Headless steps draw nothing unless timed, so a frame is drawn here for the picture.
    if (options_.headless) {
        Camera::main().setScreenSize(kHeadlessWidth, kHeadlessHeight);
        renderer_->renderFrame();
    }
    // A lost screenshot fails the run even when progress was saved, and a saved one does not hide
    // lost progress.
    if (!renderer_->saveScreenshot(options_.screenshotPath)) return false;  // the renderer says why
    SDL_Log("screenshot saved to %s", options_.screenshotPath.c_str());
    return saved;
}

}  // namespace eng
