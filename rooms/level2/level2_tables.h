#pragma once
// Room 2's content as the engine's tables: hotspots, views (back targets, pick-ups, use
// targets, links, element steps, restore conditions), close-up panels, use rules in their
// order and the puzzles' item consumption.
#include <vector>

#include "engine/room_content.h"

namespace room2 {

inline constexpr int kItems = 18;

engine::RoomTables level2Tables();

// Parts of the tables, one file each.
void addViews(engine::RoomTables& tables);      // level2_views.cpp
void addMainView(engine::RoomTables& tables);   // level2_main_view.cpp
std::vector<engine::UseRule> useRules();        // level2_rules.cpp
std::vector<engine::PanelDef> panels();         // level2_panels.cpp

}  // namespace room2
