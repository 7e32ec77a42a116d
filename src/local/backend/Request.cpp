/*
 * Reads a call's arguments strictly, grants goods to the account, and builds the JSON pieces that
 * replies share. The readers all go through `At`, so a missing or mistyped argument throws a
 * `Refusal` before a function can act on it.
 */
#include "local/backend/Request.h"

#include <utility>

#include "platform/core/Strings.h"

namespace ql::backend {

// With exceptions off, text that doesn't parse gives a discarded value, which isn't an object and
// so is refused below. Empty text counts as a call without arguments.
Arguments::Arguments(const std::string& json)
    : values_(json.empty() ? Json::object() : Json::parse(json, nullptr, /*allow_exceptions=*/false)) {
    Require(values_.is_object());
}

int Arguments::Int(const std::string& name) const {
    const std::int64_t value = Long(name);
    // Refuses a number that an `int` can't hold, where the cast alone would change its value: with
    // 32 bits, 3000000000 is refused.
    Require(std::in_range<int>(value));
    return static_cast<int>(value);
}

std::int64_t Arguments::Long(const std::string& name) const {
    // Accepts only whole JSON numbers; 5.0 and "5" are both refused.
    return At(name, &Json::is_number_integer).get<std::int64_t>();
}

bool Arguments::Bool(const std::string& name) const {
    return At(name, &Json::is_boolean).get<bool>();
}

std::string Arguments::Text(const std::string& name) const {
    return At(name, &Json::is_string).get<std::string>();
}

std::vector<std::string> Arguments::Texts(const std::string& name) const {
    std::vector<std::string> texts;
    for (const Json& text : At(name, &Json::is_array)) {
        Require(text.is_string());
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

std::map<std::string, int> Arguments::UserData(const std::string& name) const {
    std::map<std::string, int> data;
    for (const auto& [key, text] : At(name, &Json::is_object).items()) {
        Require(text.is_string());
        // The text "12" is read as 12, while a bare 12 has already been refused. One bad value
        // refuses the whole object.
        const auto value = TryParse<int>(text.get<std::string>());
        Require(value.has_value());
        data[key] = *value;
    }
    return data;
}

// Takes the type test as a pointer to one of `Json`'s own `is_...` methods. The existence check
// comes first, because the end iterator must not be dereferenced. The result refers into `values_`
// and lives as long as these arguments.
const Json& Arguments::At(const std::string& name, bool (Json::*isRightType)() const noexcept) const {
    const auto value = values_.find(name);
    Require(value != values_.end() && ((*value).*isRightType)());
    return *value;
}

// Adds the amount to the balance that the kind names. Energy isn't capped here, so it may exceed
// `MaxEnergy`, which `InventoryOf` treats as full. `a13_ScrollAll` gives the full amount of each
// kind, not a share.
std::optional<OwnedItem> Request::Grant(Offers::Goods goods) {
    using enum eGoods;
    switch (goods.kind) {
        case a01_Money_GO: account.gold += goods.amount; break;
        case a02_Money_GE: account.gems += goods.amount; break;
        case a03_Key1: account.keys[kHeroBox] += goods.amount; break;
        case a04_Key2: account.keys[kLegendBox] += goods.amount; break;
        case a06_Money_EN: account.energy += goods.amount; break;
        case a07_Reincarnation: account.reviveTickets += goods.amount; break;
        case a08_Scroll1:
        case a09_Scroll2:
        case a10_Scroll3:
        case a11_Scroll4:
        case a12_Scroll5: account.scrolls.at(ScrollKindOf(goods.kind)) += goods.amount; break;
        case a13_ScrollAll:
            for (int& scrolls : account.scrolls) scrolls += goods.amount;
            break;
        // Gives one item of a random type, whatever the amount says, and is the only case that
        // returns one.
        case a14_ItemEpic: return account.AddItem(DrawItemType(), eGrade::a04_Epic);
        case a05_Item:
        case Max: break;
    }
    return std::nullopt;
}

Json Success(const Json& members) {
    Json reply = {{"error", "0"}};
    // Members are merged over the default, so one named "error" would replace the "0".
    reply.update(members);
    return reply;
}

Json Currencies(const Account& account) {
    return {{"GO", account.gold}, {"GE", account.gems}, {"EN", account.energy}};
}

Json ItemObject(const OwnedItem& item) {
    return {
        {"Seq", item.seq}, {"EquipType", EnumName(item.type)}, {"Grade", EnumName(item.grade)}, {"Level", item.level}};
}

}  // namespace ql::backend
