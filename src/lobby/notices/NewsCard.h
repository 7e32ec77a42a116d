#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Label;
struct NewsItem;

/// One item of the news.
class NewsCard : public Component {
public:
    static bool IsRead(const NewsItem& item);

    void Describe(Members& members) override;

    /// Also marks it as read.
    void Set(const NewsItem& item);

private:
    Ref<Label> label_title, label_time, label_msg;
};

}  // namespace ql
