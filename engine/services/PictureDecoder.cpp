/*
 * Checks and decodes pictures one at a time on a worker thread and posts each result to the
 * dispatcher. decode queues a job and wakes run, which takes jobs from the front. mutex_ guards
 * the queue and the two flags, and is released while a job runs. The destructor drops the jobs
 * still queued, whose callbacks then never run, and waits for the one in progress.
 */
#include "engine/services/PictureDecoder.h"

#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/PictureHeader.h"

namespace engine {

PictureDecoder::PictureDecoder(std::shared_ptr<MainThreadDispatcher> home) : home_(std::move(home)) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::optional<RgbaPicture> PictureDecoder::decodeNow(const ImageCodec& codec, std::string_view bytes, int maxSide,
                                                     std::string& error) {
    const auto header = PictureHeader::read(bytes, error);
    if (!header) return std::nullopt;
    const std::string limit = std::to_string(maxSide) + "x" + std::to_string(maxSide);
    if (header->width > maxSide || header->height > maxSide) {
        error = "the picture is " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                ", larger than " + limit;
        return std::nullopt;
    }
    auto picture = codec.decode(bytes, error);
    if (!picture) return std::nullopt;
    // The limit was checked against the header's size, so a codec that unpacks another size would
    // get round it without this comparison.
    if (picture->width != header->width || picture->height != header->height) {
        error = "the picture is " + std::to_string(picture->width) + "x" + std::to_string(picture->height) +
                ", not the " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                " its header says";
        return std::nullopt;
    }
    return picture;
}

void PictureDecoder::decode(const ImageCodec& codec, std::string bytes, int maxSide, Done done) {
    auto job = [this, &codec, bytes = std::move(bytes), maxSide, done = std::move(done)] {
        std::string error;
        std::optional<RgbaPicture> picture;
        // An exception that left the worker thread would end the process; caught here, it reaches
        // the callback as an error with no picture.
        try {
            picture = decodeNow(codec, bytes, maxSide, error);
        } catch (const std::exception& e) {
            error = std::string("cannot decode the picture: ") + e.what();
        }
        // The posted work holds its own copies and not the decoder, so it can still run after the
        // decoder is gone.
        home_->post([done, picture = std::move(picture), error]() mutable { done(std::move(picture), error); });
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads decodes here; the result still comes home
    // through the dispatcher, at the next frame.
    job();
#else
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
#endif
}

void PictureDecoder::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PictureDecoder::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released: otherwise waitIdle could see an empty queue and return
        // while this job is still decoding.
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace engine
