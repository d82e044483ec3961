#pragma once
// The page's test hook (window.escapeTest.command): the headless driver's commands, run on
// the live game, plus a few that only make sense in the browser. Real time drives the
// game here, so "wait" and "ticks" move the game's clock ahead of the wall clock.
//
//   where PATH               the centre and the rectangle of an element's hit area
//   pointer                  where the last pointer event was, in stage units
//   frames                   how many frames were painted, and the last one's commands
//   store-open NAME          opens a store (as the game would)
//   store-set NAME KEY VALUE sets a value (a number when it reads as one), not flushed
//   store-flush NAME         flushes; {"ok": bool}
//   store-aside NAME         where a damaged item of that store was moved ("" if it was not)
//   play NAME LOOPS          plays a sound as the game would; {"channel": n}
//   stop                     stops all sounds as the game would
//   link URL                 opens a link as the game would; {"opened": bool}
//   language CODE            text in that language's font and direction, as the game sets it
//   glow PATH                gives an element a strong yellow glow (or "glow PATH off")
//   pressables               every shown element a press reaches: {"pressables": [{"path",
//                            "area": [x, y, w, h] on the stage, "reach": [w, h]}]} (what a
//                            finger gets through its middle, in stage units; runtime/finger_size.h)
//   walkthrough FILE [PASSED], walkthrough-step
//                            a walkthrough script played on this game a step at a time
//                            (platform/web/walkthrough_commands.h)
#include <nlohmann/json.hpp>

#include <string>

#include "platform/common/driver.h"
#include "platform/web/walkthrough_commands.h"
#include "platform/web/web_game.h"

namespace platform {

class TestCommands {
public:
    explicit TestCommands(WebGame& game) : game_(game), driver_(game.host()), walkthrough_(game) {}
    nlohmann::json run(const std::string& line);

private:
    rt::Element* find(const std::string& path) const;
    nlohmann::json where(const std::string& path);
    nlohmann::json glow(const std::string& path, const std::string& how);
    nlohmann::json storeCommand(const std::string& command, const std::string& name, const std::string& key,
                                const std::string& value);

    WebGame& game_;
    Driver driver_;
    WalkthroughCommands walkthrough_;
};

}  // namespace platform
