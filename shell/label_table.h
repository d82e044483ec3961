#pragma once
// The label elements: symbols whose instances show the text of one key. Each is a small
// element with a text child `txt`; when it is displayed it asks the shell for its text.
#include <string>
#include <vector>

namespace shell {

enum class LabelKind {
    Fixed,          // one key
    SoundSwitch,    // "IDS_TR_SOUND_OFF=" in state 1, "IDS_TR_SOUND_ON=" in state 2
    LevelComplete,  // "IDS_TR_LEVELCOM_" + lev + "="
};

struct LabelDef {
    std::string symbol;
    std::string key;  // empty for the two kinds that build their key
    LabelKind kind = LabelKind::Fixed;
};

// All 48 label symbols of the shell.
const std::vector<LabelDef>& labelTable();

inline constexpr const char* kSoundOffKey = "IDS_TR_SOUND_OFF=";
inline constexpr const char* kSoundOnKey = "IDS_TR_SOUND_ON=";
inline std::string levelCompleteKey(int lev) { return "IDS_TR_LEVELCOM_" + std::to_string(lev) + "="; }

}  // namespace shell
