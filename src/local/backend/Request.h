#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/records/Offers.h"
#include "local/backend/Account.h"
#include "local/backend/Catalogue.h"
#include "platform/core/Random.h"

namespace ql {

class PurchaseLedger;

namespace backend {

using Json = nlohmann::ordered_json;

/// Thrown by a server function that won't do what it was asked; nothing that it has changed is kept.
struct Refusal {
    /// For what an honest client never asks, and so has no message for.
    static constexpr int kNotAllowed = -99;

    int code = kNotAllowed;
};

inline void Require(bool condition, int code = Refusal::kNotAllowed) {
    if (!condition) throw Refusal{code};
}

/// Takes `price` off `balance`, or refuses with `code`.
inline void Spend(int& balance, int price, int code) {
    Require(balance >= price, code);
    balance -= price;
}

/// A call's arguments. Reading one that is missing, or of another type, refuses the call.
class Arguments {
public:
    explicit Arguments(const std::string& json);

    int Int(const std::string& name) const;
    std::int64_t Long(const std::string& name) const;
    bool Bool(const std::string& name) const;
    std::string Text(const std::string& name) const;
    std::vector<std::string> Texts(const std::string& name) const;
    /// An object whose values are numbers written as text.
    std::map<std::string, int> UserData(const std::string& name) const;
    std::string Dump() const { return values_.dump(); }

private:
    const Json& At(const std::string& name, bool (Json::*isRightType)() const noexcept) const;

    Json values_;
};

/// One call of a server function, and all that it may read or change.
struct Request {
    Arguments arguments;
    Account& account;
    const Catalogue& catalogue;
    PurchaseLedger& purchases;
    Random& random;
    DateTime now;

    /// One of `choices`, which must not be empty.
    template <class T>
    const T& Draw(const std::vector<T>& choices) {
        return choices.at(random.Index(static_cast<int>(choices.size())));
    }
    eEquipType DrawItemType() { return Draw(catalogue.items).EquipType; }
    /// Returns the item, when the goods are one.
    std::optional<OwnedItem> Grant(Offers::Goods goods);
};

/// A successful reply with these members.
Json Success(const Json& members = Json::object());
Json Currencies(const Account& account);
Json ItemObject(const OwnedItem& item);

}  // namespace backend
}  // namespace ql
