#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ql {

/// Stands where the heroine arrives in a map scene, and keeps the map's geometry for as long as the scene is loaded.
class MapInfo : public Component {
public:
    static Ref<MapInfo> Instance() { return instance_; }
    static void ClearInstance() { instance_ = nullptr; }

    void Describe(Members& members) override;

    std::string mapName;

private:
    void OnCreated() override;
    void OnDisabled() override;

    static inline Ref<MapInfo> instance_;

    std::vector<Ref<Object>> list_obj;
};

}  // namespace ql
