/*
 * Serves requests at once but holds their replies for a later pass, with arranged faults on the
 * way. `Send` counts the request, uses up a fault if one is left, and queues the reply through
 * `Post`. `DeliverDue` runs in the replies phase and delivers what is due.
 */
#include "local/Courier.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/App.h"

namespace ql {

Courier::Courier() {
    App::Subscribe(Phase::Replies, Bind(this, &Courier::DeliverDue));
}

void Courier::Arrange(const std::string& request, Fault fault) {
    faults_[request] = std::move(fault);
}

int Courier::TimesSent(const std::string& request) const {
    return sent_.contains(request) ? sent_.at(request) : 0;
}

void Courier::Send(const std::string& request, const std::function<Action()>& serve, Callback<const Fault&> onFault) {
    ++sent_[request];
    const std::optional<Fault> fault = TakeFault(request);
    if (!fault) return Post(serve());
    switch (fault->kind) {
        case Fault::Kind::Refuse:
        case Fault::Kind::Garble: Post([onFault, fault] { onFault(*fault); }); break;
        case Fault::Kind::Delay: Post(serve(), fault->seconds); break;
        // The work is done, but the delivery it returns is dropped.
        case Fault::Kind::LoseReply: serve(); break;
        case Fault::Kind::LoseRequest: break;
    }
}

void Courier::Post(Action delivery, double delaySeconds) {
    parcels_.push_back({.due = Time::Real() + delaySeconds, .delivery = std::move(delivery)});
}

std::optional<Fault> Courier::TakeFault(const std::string& request) {
    const auto fault = faults_.find(request);
    // A used-up fault stays in the map with no times left, and counts as none.
    if (fault == faults_.end() || fault->second.times <= 0) return std::nullopt;
    --fault->second.times;
    return fault->second;
}

void Courier::DeliverDue() {
    // The queue is emptied first, so a delivery can post a new parcel without disturbing this
    // loop.
    for (Parcel& parcel : std::exchange(parcels_, {})) {
        // A parcel posted at this very clock reading isn't due yet.
        if (parcel.due < Time::Real()) {
            Guarded(parcel.delivery);
        } else {
            parcels_.push_back(std::move(parcel));
        }
    }
}

}  // namespace ql
