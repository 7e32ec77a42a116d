#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/services/BackEnd.h"

namespace ql {

/// Something that goes wrong with a request, for tests to arrange.
struct Fault {
    enum class Kind {
        Refuse,       ///< The service does nothing, and reports a failure.
        Delay,        ///< The service acts, and its reply takes `seconds`.
        LoseRequest,  ///< The service never hears of it.
        LoseReply,    ///< The service acts, and its reply never arrives.
        Garble,       ///< A server function doesn't run, and `reply` is given as its result.
    };

    Kind kind = Kind::Refuse;
    /// How many requests it befalls.
    int times = 1;
    double seconds = 0;
    FunctionResult reply;
};

/// Carries requests to the local services, and their replies back in a later frame, as a network would.
class Courier : public Tracked {
public:
    Courier();

    /// `request` is a server function's name, or one of those listed in docs/services.md.
    void Arrange(const std::string& request, Fault fault);
    int TimesSent(const std::string& request) const;

    /// `serve` does the work and returns what delivers the reply. `onFault` is the reply to a refused or garbled one.
    void Send(const std::string& request, const std::function<Action()>& serve, Callback<const Fault&> onFault = {});
    /// Runs `delivery` in the next frame, or when the delay is over.
    void Post(Action delivery, double delaySeconds = 0);

private:
    struct Parcel {
        double due = 0;
        Action delivery;
    };

    std::optional<Fault> TakeFault(const std::string& request);
    void DeliverDue();

    std::map<std::string, Fault> faults_;
    std::map<std::string, int> sent_;
    std::vector<Parcel> parcels_;
};

}  // namespace ql
