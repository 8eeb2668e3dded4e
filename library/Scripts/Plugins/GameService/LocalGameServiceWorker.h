#pragma once

#include <functional>

#include "engine/services/Worker.h"

// The local game service's own thread: jobs run there one at a time in the
// order they were posted, as a networked service answers later and
// elsewhere. A job that throws is logged and the next one runs.
// Destruction runs the jobs still queued, then joins.
class LocalGameServiceWorker {
public:
    LocalGameServiceWorker();

    void post(std::function<void()> job) { worker_.post(std::move(job)); }
    // Returns once every job posted so far has run.
    void waitIdle() { worker_.waitIdle(); }

private:
    engine::Worker worker_;
};
