/*
 * Moves work between a simulated service's thread and the main thread, and writes log lines and
 * thrown errors on the main thread.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

#include <chrono>
#include <exception>

#include "engine/core/Context.h"

// The dispatcher is declared before the worker and so is ready before the thread that posts to it.
SimulatedAdsRuntime::SimulatedAdsRuntime(SimulatedAdsSettings settings)
    : settings_(settings),
      dispatcher_(engine::ctx().dispatcherHandle()),
      worker_(std::chrono::duration<double>(settings.delaySeconds), [this](std::exception_ptr error) {
          // What an answer threw is written on the main thread, where the
          // log is reached.
          const std::string text = engine::describeException(error, "simulated ad service");
          dispatcher_->post([text] { engine::log().write(engine::LogLevel::Exception, text); });
      }) {}

void SimulatedAdsRuntime::onMain(std::function<void()> work) {
    // A caller on another thread than the service's is taken to be on the main one and has its
    // work done before this returns.
    if (onServiceThread())
        dispatcher_->post(std::move(work));
    else
        work();
}

void SimulatedAdsRuntime::note(const std::string& text) {
    onMain([line = "[ads] " + text] { engine::log().write(engine::LogLevel::Info, line); });
}
