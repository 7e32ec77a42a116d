#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/controls/TouchListener.h"

namespace ql {

class Label;
struct TextEvent;

/// One line of text that the player types, from a tap on it until a touch elsewhere.
class InputField : public Component, public TouchListener {
public:
    void Describe(Members& members) override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetFocus(bool focused);

    /// In characters.
    int limit = 32;
    std::vector<Action> onSubmit;

private:
    void OnDisabled() override { SetFocus(false); }
    void OnUpdate() override;
    void OnClick() override { SetFocus(true); }
    void Take(const TextEvent& event);
    void Show();

    Ref<Label> label_;
    /// Shown while the field is empty and idle.
    Ref<Object> hint_;
    std::string text_;
    std::string composing_;
    bool focused_ = false;
};

}  // namespace ql
