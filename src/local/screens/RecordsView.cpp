/*
 * Fills a titled list by cloning a row template for each entry. The screen is filled once, when
 * opened, and closing is left to ServiceScreen.
 */
#include "local/screens/RecordsView.h"

#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(RecordsView);

void RecordsView::Open(const std::string& title, const std::vector<Row>& rows) {
    const Ref<RecordsView> view = Create<RecordsView>("RecordsView");
    view->title_->SetText(title);
    // Shown only when there are no rows.
    view->emptyNote_->SetActive(rows.empty());
    for (const Row& row : rows) view->AddRow(row);
}

void RecordsView::Describe(Members& members) {
    ServiceScreen::Describe(members);
    QL_FIELDS(title_, list_, rowTemplate_, emptyNote_, earnedColor_);
}

void RecordsView::AddRow(const Row& row) {
    const Ref<Object> object = Templates::Clone(*rowTemplate_, {.parent = list_});
    // The row template must have children named Icon, Name and Value that carry these widgets.
    object->Find("Icon")->Get<Sprite>()->SetName(row.icon);
    object->Find("Name")->Get<Label>()->SetText(row.name);
    const Ref<Label> value = object->Find("Value")->Get<Label>();
    value->SetText(row.value);
    // Rows not earned keep the template's own colour.
    if (row.earned) value->color = earnedColor_;
}

}  // namespace ql
