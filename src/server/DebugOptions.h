#pragma once

#include <vector>

#include "platform/services/DebugPanel.h"

namespace ql {

/// What the debug panel offers. The choices of chapter and stage are never told to the back end.
class DebugOptions {
public:
    DebugOptions() = delete;

    /// Every option below, by its name.
    static std::vector<DebugOption> List();

    static void CacheDel();
    static void Show_NewYearBtn();
    static void GamesServiceLogout();
    static void Set_Chapter2() { SelectChapter(2); }
    static void Map10() { StartAt(10); }
    static void Map20() { StartAt(20); }
    static void Map30() { StartAt(30); }
    static void Map40() { StartAt(40); }
    static void Map50() { StartAt(50); }
    static void PlusMap1();
    static void ResetMap() { StartAt(0); }
    static void Chapter1() { SelectChapter(1); }
    static void Chapter2() { SelectChapter(2); }
    static void Chapter3() { SelectChapter(3); }
    static void Chapter4() { SelectChapter(4); }
    static void Chapter5() { SelectChapter(5); }
    static void HP_Heal();
    static void Attack_500();

private:
    static void SelectChapter(int chapter);
    static void StartAt(int stage);
};

}  // namespace ql
