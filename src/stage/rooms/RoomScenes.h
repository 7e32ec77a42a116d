#pragma once

#include "stage/rooms/RoomLayout.h"

// The map scenes and their "Map/" templates have no files of their own: they are described from assets/rooms when
// something asks for them.
namespace ql {

/// The stage's entry in its chapter's file; absent when there is no such stage.
Node StageEntry(int chapter, int stage);
RoomLayout LayoutOfStage(int chapter, int stage);

/// The scene of one stage: the start, the monsters, the traps and the waypoints.
Node DescribeStage(int chapter, int stage);
/// What doesn't change between stages on one layout: the colliders and the scenery.
Node DescribeGeometry(const RoomLayout& layout);

}  // namespace ql
