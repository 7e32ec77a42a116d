#include "stage/MapInfo.h"

#include "platform/scene/Members.h"
#include "platform/scene/Templates.h"

namespace ql {

QL_COMPONENT(MapInfo);

void MapInfo::Describe(Members& members) {
    QL_FIELDS(mapName);
}

void MapInfo::OnCreated() {
    instance_ = this;
    list_obj.push_back(Templates::Clone("Map/" + mapName + "/MapPrefab"));
}

// At once, or the next room would begin with this one's walls still standing.
void MapInfo::OnDisabled() {
    for (const Ref<Object> object : std::exchange(list_obj, {})) {
        if (object) object->DestroyNow();
    }
}

}  // namespace ql
