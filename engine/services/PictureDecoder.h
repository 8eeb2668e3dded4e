#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/ImageCodec.h"

namespace engine {

class MainThreadDispatcher;

// Decodes pictures that came from outside on a thread of its own, so that a
// large or hostile picture never holds a frame; each result comes home
// through the main-thread dispatcher, in the order asked. Before a pixel is
// unpacked the header is read: only PNG and JPEG within the size asked for
// are decoded at all.
class PictureDecoder {
public:
    using Done = std::function<void(std::optional<RgbaPicture> picture, const std::string& error)>;

    explicit PictureDecoder(std::shared_ptr<MainThreadDispatcher> home);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // `codec` must outlive the decoder; `done` runs on the main thread.
    void decode(const ImageCodec& codec, std::string bytes, int maxSide, Done done);
    // Returns once every picture asked for so far is decoded and its
    // result posted.
    void waitIdle();

    // The same checks and decoding, here and now.
    static std::optional<RgbaPicture> decodeNow(const ImageCodec& codec, std::string_view bytes, int maxSide,
                                                std::string& error);

private:
    void run();

    std::shared_ptr<MainThreadDispatcher> home_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    // Started on the first picture: most runs decode none.
    std::thread thread_;
};

}  // namespace engine
