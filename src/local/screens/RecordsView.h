#pragma once

#include <vector>

#include "local/screens/ServiceScreen.h"

namespace ql {

class Label;

/// The games service's list of achievements, or of a leaderboard's scores.
class RecordsView : public ServiceScreen {
public:
    struct Row {
        std::string icon;
        std::string name;
        std::string value;
        bool earned = false;
    };

    static void Open(const std::string& title, const std::vector<Row>& rows);

    void Describe(Members& members) override;

private:
    void AddRow(const Row& row);

    Ref<Label> title_;
    Ref<Object> list_;
    Ref<Object> rowTemplate_;
    Ref<Object> emptyNote_;
    Color earnedColor_;
};

}  // namespace ql
