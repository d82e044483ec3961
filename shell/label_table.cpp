/*
 * Pairs each label symbol with the string table key whose text it shows. The list is built on the
 * first call, the single entries first and then three numbered families, and later calls return
 * the same list. Entries with an empty key carry a kind instead, and their key depends on the
 * switch's state or on the level.
 */
#include "shell/label_table.h"

namespace shell {

const std::vector<LabelDef>& labelTable() {
    static const std::vector<LabelDef> table = [] {
        // Entries without a third value take the default kind, Fixed. These 20 and the loops' 5, 6
        // and 17 make up the 48 that the header promises.
        std::vector<LabelDef> t = {
            {"PlayButton", "IDS_TR_PLAY="},
            {"TitleLabel", "IDS_TR_Title="},
            {"ExitQuestion", "IDS_TR_ARE_YOU_SURE="},
            {"ExitYesButton", "IDS_TR_YES="},
            {"ExitNoButton", "IDS_TR_NO="},
            {"SoundSwitch", "", LabelKind::SoundSwitch},
            {"LevelCompleteLabel", "", LabelKind::LevelComplete},
            {"OptionsHeading", "IDS_TR_OPTION="},
            {"MenuButton", "IDS_TR_MENU="},
            {"WalkthroughButton", "IDS_TR_WALKTHROUGH="},
            {"LevelSelectButton", "IDS_TR_LEVEL_SELECT="},
            {"LevelSelectHeading", "IDS_TR_LEVEL_SELECT="},
            {"NextButton", "IDS_TR_NEXT="},
            {"MoreGamesButton", "IDS_TR_MORE_GAMES="},
            {"MoreEscapeGames", "IDS_TR_MORE_ESCAPE_GAMES="},
            {"ReplayButton", "IDS_TR_REPLAY="},
            {"CongratulationLabel", "IDS_TR_CONGRATULATION="},
            {"OverAllTimeLabel", "IDS_TR_OVER_ALL_TIME="},
            {"GameScoreLabel", "IDS_TR_GAME_SCORE="},
            {"LevelScoreLabel", "IDS_TR_LEVEL_SCORE="},
        };
        for (int n = 1; n <= 5; ++n)
            t.push_back({"RoomTileLabel" + std::to_string(n), "IDS_TR_LEVEL_" + std::to_string(n) + "="});
        // Only these six counts have a label: 7 gives "LevelCountLabel7" with the key
        // "IDS_TR_7_LEVEL=".
        for (int n : {1, 2, 3, 5, 7, 9})
            t.push_back({"LevelCountLabel" + std::to_string(n), "IDS_TR_" + std::to_string(n) + "_LEVEL="});
        for (int n = 1; n <= 17; ++n)
            t.push_back({"StageLabel" + std::to_string(n), "IDS_TR_STAGE_" + std::to_string(n) + "="});
        return t;
    }();
    return table;
}

}  // namespace shell
