/*
 * Splits HTTP work between the main thread and one worker thread. A request gets a ticket: its
 * receiver stays in a map on the main thread, and only the ticket and the request go to the
 * worker. The worker drives the transfers through one libcurl multi handle and stores ticketed
 * answers under a mutex. `deliver` collects those answers and matches each ticket to its receiver,
 * so callbacks run on the thread that calls it.
 */
#include "engine/CurlHttp.h"

#include "engine/CurlTransfer.h"

#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// New work, sockets and libcurl's own timers all end the wait sooner.
constexpr int LONGEST_WAIT_MS = 60'000;

/// A peer that hangs up must fail the transfer, not end the process.
void blockBrokenPipeSignal() {
    // The mask belongs to the calling thread alone, so this must run on the worker before its
    // first transfer.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

/// The thread that drives every transfer: the head of the queue and, beside it, all the immediate ones.
class CurlHttp::Worker {
public:
    struct Job {
        Ticket ticket = 0;
        HttpRequest request;
        bool queued = false;
    };
    struct Answer {
        Ticket ticket = 0;
        HttpResponse response;
    };

    explicit Worker(HttpOptions options) : options_(std::move(options)), thread_([this] { run(); }) {}

    ~Worker() {
        {
            std::unique_lock lock(mutex_);
            // Both conditions are needed, since the last queued job has already left `queue_`
            // while its transfer still runs. Immediate jobs are not waited for.
            queueMoved_.wait_for(lock, options_.quitGrace, [this] { return queue_.empty() && !queueBusy_; });
            quitting_ = true;
        }
        // Ends a poll in progress so that the worker sees `quitting_` now. The lock is released by
        // then, because the worker needs it in `startJobs` before it can return and be joined.
        curl_multi_wakeup(multi_.get());
        thread_.join();
    }

    void post(Job job) {
        const std::scoped_lock lock(mutex_);
        (job.queued ? queue_ : immediate_).push_back(std::move(job));
        // This libcurl call may come from another thread. If the worker is not polling yet, its
        // next poll returns at once, so the job is not left waiting.
        curl_multi_wakeup(multi_.get());
    }

    std::vector<Answer> takeAnswers() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(answers_, {});
    }

private:
    struct Running {
        Ticket ticket = 0;
        bool queued = false;
        std::unique_ptr<CurlTransfer> transfer;
    };

    void run() {
        blockBrokenPipeSignal();
        while (startJobs()) {
            int unfinished = 0;
            curl_multi_perform(multi_.get(), &unfinished);
            // After a transfer has ended the wait is skipped, so that the next queued job starts
            // straight away.
            if (!collectFinished())
                curl_multi_poll(multi_.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr);
        }
        running_.clear();
    }

    /// False when it is time to quit.
    bool startJobs() {
        const std::scoped_lock lock(mutex_);
        // One queued job runs at a time. The flag stays set until `collectFinished` has stored
        // that job's answer, which keeps answers in posting order.
        if (!queueBusy_ && !queue_.empty()) {
            queueBusy_ = true;
            startFirstOf(queue_);
        }
        while (!immediate_.empty())
            startFirstOf(immediate_);
        return !quitting_;
    }

    void startFirstOf(std::deque<Job>& jobs) {
        // The caller holds the mutex. `job` refers into the deque, so it is popped last.
        Job& job = jobs.front();
        auto transfer = std::make_unique<CurlTransfer>(multi_.get(), shared_.get(), std::move(job.request), options_);
        // Read beforehand, because the assignment below evaluates its right side first and would
        // leave `transfer` empty.
        CURL* handle = transfer->handle();
        running_[handle] = {job.ticket, job.queued, std::move(transfer)};
        jobs.pop_front();
    }

    /// True when any transfer has ended.
    bool collectFinished() {
        const std::size_t before = running_.size();
        int unread = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &unread)) {
            // `ended` keeps the transfer, and with it the message, valid until the end of this
            // pass. It is declared before the lock, so the transfer is destroyed after the mutex
            // is released.
            const Running ended = std::move(running_.extract(message->easy_handle).mapped());
            const std::scoped_lock lock(mutex_);
            answers_.push_back({ended.ticket, ended.transfer->finish(message->data.result)});
            if (ended.queued) {
                queueBusy_ = false;
                queueMoved_.notify_one();
            }
        }
        return running_.size() < before;
    }

    static std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> shareSessions() {
        std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> shared{curl_share_init(), curl_share_cleanup};
        // Only the worker thread uses it, so it needs no lock.
        curl_share_setopt(shared.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        return shared;
    }

    const HttpOptions options_;
    /// Outlives the connections of `multi_`.
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> shared_ = shareSessions();
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    /// The worker thread's own.
    std::map<CURL*, Running> running_;

    /// Guards the members from here to the thread.
    std::mutex mutex_;
    std::condition_variable queueMoved_;
    std::deque<Job> queue_;
    std::deque<Job> immediate_;
    std::vector<Answer> answers_;
    bool queueBusy_ = false;
    bool quitting_ = false;

    // Declared last: the thread starts using the other members as soon as it is constructed.
    std::thread thread_;
};

CurlHttp::CurlHttp(HttpOptions options) {
    // Runs once for the process, and its result is kept: after a failure, later constructions
    // throw too.
    static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (STARTED != CURLE_OK)
        throw std::runtime_error(std::string("cannot start the HTTP client: ") + curl_easy_strerror(STARTED));
    worker_ = std::make_unique<Worker>(std::move(options));
}

// Defined here, where `Worker` is complete. `worker_` is destroyed first, so the thread has ended
// before the receivers go.
CurlHttp::~CurlHttp() = default;

void CurlHttp::enqueue(HttpRequest request, HttpReceiver receiver) {
    // `keep` registers the receiver before the job is posted, so an answer cannot arrive without
    // one.
    worker_->post({.ticket = keep(std::move(receiver)), .request = std::move(request), .queued = true});
}

void CurlHttp::sendNow(HttpRequest request, HttpReceiver receiver) {
    worker_->post({.ticket = keep(std::move(receiver)), .request = std::move(request), .queued = false});
}

void CurlHttp::deliver() {
    deliver(false);
}

void CurlHttp::deliverInBackground() {
    deliver(true);
}

void CurlHttp::deliver(bool inBackground) {
    for (auto& answer : worker_->takeAnswers())
        held_.emplace_back(answer.ticket, std::move(answer.response));
    // A receiver may post again, which changes neither list.
    std::vector<std::pair<Ticket, HttpResponse>> due;
    // With ticket 4 for the foreground and 5 for the background, a background delivery passes on 5
    // and holds 4 until `deliver` is called.
    std::erase_if(held_, [&](auto& answer) {
        if (inBackground && !receivers_.at(answer.first).inBackground)
            return false;
        due.push_back(std::move(answer));
        return true;
    });
    for (const auto& [ticket, response] : due)
        receivers_.extract(ticket).mapped()(response);
}

CurlHttp::Ticket CurlHttp::keep(HttpReceiver receiver) {
    receivers_.emplace(nextTicket_, std::move(receiver));
    return nextTicket_++;
}

} // namespace engine
