/*
 * Fills a sheet with one row for each item, opens it beside the button and takes the choice. Open
 * builds the rows afresh each time and binds their clicks to Choose, which stores the value,
 * closes the list and then runs onChange. During those actions a global names the list, which is
 * how Changing finds it.
 */
#include "platform/ui/controls/DropDown.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

constexpr float kSheetMargin = 12;

struct Change {
    Ref<DropDown> list;
};

}  // namespace

QL_COMPONENT(DropDown);

void DropDown::Describe(Members& members) {
    QL_FIELDS(items, value_, onChange, label_, list_, sheet_, row_);
    QL_HANDLERS(Open, Close);
}

Ref<DropDown> DropDown::Changing() {
    return Global<Change>().list;
}

void DropDown::SetValue(std::string value) {
    value_ = std::move(value);
    if (label_) label_->SetText(value_);
}

void DropDown::Open() {
    const Ref<Grid> rows = sheet_->GetInChildren<Grid>();
    // The old rows go first, or each opening would add to them.
    for (const Ref<Object> row : rows->Owner().Children()) row->DestroyNow();
    // The game may write the label itself, and then that is what the player takes for the choice.
    const std::string& shown = label_ ? label_->Text() : value_;
    for (const std::string& item : items) {
        const Ref<Object> row = Templates::Clone(*row_, {.parent = rows->Owner()});
        row->name = item;
        row->GetInChildren<Label>()->SetText(item);
        row->Find("Mark")->SetActive(item == shown);
        row->Get<Button>()->onClick = {Bind(this, &DropDown::Choose, item)};
    }

    const float height = static_cast<float>(items.size()) * rows->cell.y + 2 * kSheetMargin;
    // The distance between the centres of button and sheet. Three rows of 40 make a sheet 144
    // high, and a button 56 high gives a reach of 100, so from y = -100 the sheet would end at
    // -272. If that is under the safe area, it opens upwards.
    const float reach = (Owner().Get<Widget>()->Height() + height) / 2;
    const float y = Owner().GetInParents<Root>()->Owner().PointToLocal(Owner().Position()).y;
    const bool fitsBelow = y - reach - height / 2 >= Root::SafeArea().min.y;
    sheet_->Get<Widget>()->SetHeight(height);
    sheet_->SetLocalPosition({0, fitsBelow ? -reach : reach, 0});
    list_->SetActive(true);
}

void DropDown::Close() {
    if (list_) list_->SetActive(false);
}

void DropDown::OnCreated() {
    // With no value set, the label keeps the text it has.
    if (!value_.empty()) SetValue(value_);
}

void DropDown::Choose(const std::string& item) {
    SetValue(item);
    Close();
    Global<Change>().list = this;
    // The copy lets an action change onChange while the list runs.
    for (const Action& action : std::vector(onChange)) Guarded(action);
    Global<Change>().list = nullptr;
}

}  // namespace ql
