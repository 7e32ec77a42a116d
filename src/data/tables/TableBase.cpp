/*
 * Supplies the shared table holder and the asset text that each table loads.
 */
#include "data/tables/TableBase.h"

#include "framework/KXUtil.h"
#include "platform/core/Assets.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(TableBase);

Ref<TableBase> TableBase::Instance() {
    return KeptClone(_instance, "Tables");
}

void TableBase_Json::Describe(Members& members) {
    QL_FIELDS(m_json);
}

// Load calls this from OnCreated, so m_json must be filled by then. It is both the file's stem and
// its name in errors.
TableText TableBase_Json::Text() const {
    return {.name = m_json, .json = Assets::Read("tables/" + m_json + ".json")};
}

}  // namespace ql
