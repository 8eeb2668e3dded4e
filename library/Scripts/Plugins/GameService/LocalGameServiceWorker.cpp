#include "library/Scripts/Plugins/GameService/LocalGameServiceWorker.h"

#include "engine/core/Context.h"
#include "engine/services/Log.h"

// A completion that throws must not end the service's work; what it threw
// goes to the log.
LocalGameServiceWorker::LocalGameServiceWorker()
    : worker_({},
              [](std::exception_ptr thrown) {
                  engine::log().write(engine::LogLevel::Exception,
                                      engine::describeException(thrown, "local game service"));
              },
              engine::Worker::AtEnd::RunQueued) {}
