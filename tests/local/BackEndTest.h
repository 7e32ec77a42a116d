#pragma once

#include <nlohmann/json.hpp>

#include "support/GameTest.h"

namespace ql {

/// A client that is signed in to the real back end, with no game around it.
class BackEndTest : public GameTest {
protected:
    using Json = nlohmann::ordered_json;

    BackEndTest() : GameTest({.launch = false}) { SignIn(); }

    void SignIn() {
        Local().games.Activate({.requestServerCode = true});
        Local().games.SignIn({});
        Local().backEnd.SignIn({Local().backEnd.TitleId(), Local().games.ServerCode(), true}, {}, {});
    }

    void Restart(std::chrono::seconds closedFor = {}) {
        driver.Restart(static_cast<double>(closedFor.count()));
        SignIn();
    }

    Json Call(const std::string& function, const std::string& arguments = "") {
        Json reply;
        Local().backEnd.Call({function, arguments},
                             [&reply](const FunctionResult& result) { reply = Json::parse(result.value()); }, {});
        EXPECT_TRUE(reply.is_null()) << "answered in the same frame";
        driver.Frame();
        return reply;
    }

    /// "0" for a reply without one.
    static std::string CodeOf(const Json& reply) { return reply.value("error", reply.value("res", "0")); }

    /// All that is stored, less the one field that moves with the clock.
    static std::vector<Database::Row> Stored() {
        return Local().database.Run(
            "SELECT field, value FROM account WHERE field != 'energyChargedAt'"
            " UNION ALL SELECT id, delivered FROM purchases ORDER BY 1");
    }
};

}  // namespace ql
