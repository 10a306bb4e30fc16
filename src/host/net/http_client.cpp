/*
 * Runs transfers side by side through one curl multi handle. `send` adds an entry to `Transfers`
 * and returns a subscription whose ticket cancels it; `poll` steps curl, completes what has ended
 * and reports progress. Callbacks run inside `poll` and may cancel requests, so the code around
 * them holds on to copies and ids instead of iterators.
 */
#include "host/net/http_client.h"

#include "host/net/http_transfer.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace moru::host {
namespace {

/// The share of a frame that transfers may take while data keeps coming.
constexpr std::chrono::milliseconds POLL_BUDGET{10};
/// How long a poll waits for more once data has come.
constexpr int PATIENCE_MS = 2;

} // namespace

class HttpClient::Transfers {
public:
    using Id = std::uint64_t;

    /// Cancels its transfer when it goes. It may outlive the client.
    class Ticket {
    public:
        Ticket(std::weak_ptr<Transfers> transfers, Id id) : _transfers(std::move(transfers)), _id(id) {}
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

        ~Ticket()
        {
            if (const auto transfers = _transfers.lock())
                transfers->cancel(_id);
        }

    private:
        // Weak, so that a ticket left after the client has gone finds nothing to cancel.
        std::weak_ptr<Transfers> _transfers;
        Id _id;
    };

    Id start(HttpRequest request, Callback callback)
    {
        _running.emplace(++_lastId,
                         Entry{std::make_shared<HttpTransfer>(std::move(request), _multi.get()), std::move(callback)});
        return _lastId;
    }

    /// The callback may own further subscriptions, so it is destroyed only once the map is whole again.
    void cancel(Id id) { const auto entry = _running.extract(id); }

    bool empty() const { return _running.empty(); }

    /// Does what can be done without waiting, and tells whether anything arrived.
    bool step()
    {
        const auto before = received();
        int active = 0;
        curl_multi_perform(_multi.get(), &active);
        bool hasMoved = received() != before;

        int waiting = 0;
        while (const auto* message = curl_multi_info_read(_multi.get(), &waiting)) {
            // A curl message becomes invalid once its handle is removed, so the handle and the
            // result are passed on by value.
            complete(message->easy_handle, message->data.result);
            hasMoved = true;
        }
        return hasMoved;
    }

    bool waitForData()
    {
        int events = 0;
        curl_multi_poll(_multi.get(), nullptr, 0, PATIENCE_MS, &events);
        return events > 0;
    }

    /// Goes by id because a callback may cancel any transfer.
    void reportProgress()
    {
        for (auto entry = _running.begin(); entry != _running.end();) {
            const auto id = entry->first;
            // The copy keeps the transfer alive if its own progress callback cancels it;
            // `upper_bound` then finds the next id even though this one is gone.
            std::shared_ptr(entry->second.transfer)->reportProgress();
            entry = _running.upper_bound(id);
        }
    }

private:
    struct Entry {
        std::shared_ptr<HttpTransfer> transfer;
        Callback callback;
    };

    std::uint64_t received() const
    {
        std::uint64_t total = 0;
        for (const auto& [id, entry] : _running)
            total += entry.transfer->received();
        return total;
    }

    void complete(const CURL* handle, CURLcode result)
    {
        const auto found =
            std::ranges::find_if(_running, [&](const auto& entry) { return entry.second.transfer->owns(handle); });
        const auto [id, entry] = *found;
        entry.transfer->reportProgress();
        // Nothing is erased if the progress report just cancelled this request, and then its
        // callback must not run. Erasing first also lets the callback see the client without this
        // request. The callback is null for `sendAndForget`.
        if (_running.erase(id) > 0 && entry.callback)
            entry.callback(entry.transfer->finish(result));
    }

    // Declared before `_running` so that it is destroyed after the transfers that were made with
    // it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::map<Id, Entry> _running;
    Id _lastId = 0;
};

HttpClient::HttpClient()
{
    // The static local runs this once per process, before the first multi handle is made.
    [[maybe_unused]] static const auto started = curl_global_init(CURL_GLOBAL_DEFAULT);
    _transfers = std::make_shared<Transfers>();
}

HttpClient::~HttpClient() = default;

Subscription HttpClient::send(HttpRequest request, Callback callback)
{
    const auto id = _transfers->start(std::move(request), std::move(callback));
    return Subscription(std::make_shared<Transfers::Ticket>(_transfers, id));
}

void HttpClient::sendAndForget(HttpRequest request)
{
    // No ticket is made, so no subscription can cancel this request.
    _transfers->start(std::move(request), nullptr);
}

void HttpClient::poll()
{
    if (isIdle())
        return;
    const auto deadline = std::chrono::steady_clock::now() + POLL_BUDGET;
    const auto mayGoOn = [&] { return !isIdle() && std::chrono::steady_clock::now() < deadline; };
    // If the first step moves nothing, the poll does not wait at all. Otherwise it goes on until
    // the 10 ms are used up or no request is left, and stops earlier when a wait of 2 ms brings no
    // event.
    if (_transfers->step()) {
        while (mayGoOn() && (_transfers->step() || _transfers->waitForData())) {
        }
    }
    _transfers->reportProgress();
}

bool HttpClient::isIdle() const
{
    return _transfers->empty();
}

std::string escapeUrlPath(std::string_view path)
{
    constexpr std::string_view PLAIN_MARKS = "/-._~";
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : path) {
        // A plain char may be negative, which would break `isalnum` and the index into the digits.
        // A space, code 32, becomes %20: 32 / 16 = 2 and 32 % 16 = 0.
        const auto code = static_cast<unsigned char>(character);
        if ((code < 128 && std::isalnum(code) != 0) || PLAIN_MARKS.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += {'%', DIGITS[code / 16U], DIGITS[code % 16U]};
    }
    return escaped;
}

} // namespace moru::host
