#pragma once

#include <string>

#include "platform/render/Scenery.h"
#include "stage/rooms/Coat.h"

namespace ql {

/// Dresses a layout in its chapter's look: the floor, the walls, the water and the country round about.
class RoomScenery : public Scenery {
public:
    /// assets/rooms/looks/chapterN.yaml.
    static Node LookOf(int chapter);

    void Describe(Members& members) override;

private:
    void OnCreated() override;
    void Build() override;
    /// All that the coats lay of their "models", or of their "templates".
    std::vector<Coat::Dab> Dabs(std::string_view kind) const;

    int chapter_ = 1;
    std::string layout_;
};

}  // namespace ql
