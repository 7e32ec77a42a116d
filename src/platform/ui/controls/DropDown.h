#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class Label;

/// A button that opens a list of texts to choose from.
class DropDown : public Component {
public:
    void Describe(Members& members) override;

    /// The list whose `onChange` is running.
    static Ref<DropDown> Changing();

    const std::string& Value() const { return value_; }
    /// Doesn't run `onChange`.
    void SetValue(std::string value);
    void Open();
    void Close();

    std::vector<std::string> items;
    std::vector<Action> onChange;

private:
    void OnCreated() override;
    void OnDisabled() override { Close(); }
    void Choose(const std::string& item);

    std::string value_;
    Ref<Label> label_;
    /// What opens: it holds the sheet, whose grid is filled with clones of the row.
    Ref<Object> list_;
    Ref<Object> sheet_;
    Ref<Object> row_;
};

}  // namespace ql
