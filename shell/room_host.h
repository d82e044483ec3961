#pragma once
// Where the shell and the rooms meet, and nothing more: what a room may use of the shell
// (RoomHost), what the shell sees of a room (RoomBase, kept in bgClip), and the registry
// through which the shell makes a room by its class name ("level1" .. "level5").
// Header-only so that the engine and the rooms need no link to the shell itself.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/element.h"
#include "runtime/stage.h"

namespace shell {

class RoomHost {
public:
    virtual ~RoomHost() = default;
    virtual int lev() const = 0;                // the room being played, 1 to 5
    virtual rt::Element* ophide() = 0;          // cover over the options button
    virtual rt::Element* options() = 0;         // the options button
    virtual void interAdFun() = 0;              // ask for an interstitial advert
    virtual void incFunc() = 0;                 // completion hook of rooms 1 to 4
    virtual void scoreFunc(int room) = 0;       // scoreFunc1 .. scoreFunc5
    virtual void timerFunc(int room) = 0;       // one tick of level timer N
    virtual rt::TimerId& tId(int room) = 0;     // handle of level timer N (tId1 .. tId5)
    virtual void showScreen(const std::string& label) = 0;  // "escapepage" or "scorepage"
    // Plays a short sound effect once (one of the names in `effect` below), when the
    // options panel's sound switch is on; "stop all sounds" stops it like the music.
    virtual void playEffect(const std::string& effect) { (void)effect; }
};

// The sound effects (assets/sound/NAME.ogg|.m4a, made by tools/music/make_effects.py).
namespace effect {
inline constexpr const char* kButton = "button";  // a button pressed (the shell plays it)
inline constexpr const char* kPickUp = "pickup";  // an item goes into the bar
inline constexpr const char* kUnlock = "unlock";  // a lock or a drawer opens
inline constexpr const char* kDial = "dial";      // a dial turns one step
inline constexpr const char* kDoor = "door";      // the way out opens
}  // namespace effect

// A room as the shell holds it. Rooms derive from it through the engine.
class RoomBase : public rt::Element {
public:
    using rt::Element::Element;
    // The label of the view shown now.
    virtual std::string shownView() const { return currentLabel(); }
    // The progress flags that are set, by name ("th7", "use3", ...), sorted.
    virtual std::vector<std::string> setFlags() const { return {}; }
};

using RoomFactory = std::function<std::shared_ptr<RoomBase>(rt::Stage&, RoomHost&)>;

inline std::map<std::string, RoomFactory>& roomRegistry() {
    static std::map<std::string, RoomFactory> registry;
    return registry;
}

// Rooms register themselves once at start-up (see registerAllRooms in the game's factory).
inline void registerRoom(const std::string& className, RoomFactory factory) {
    roomRegistry()[className] = std::move(factory);
}

// A fresh room of that class, or nullptr when no such room exists.
inline std::shared_ptr<RoomBase> createRoom(const std::string& className, rt::Stage& stage, RoomHost& host) {
    auto it = roomRegistry().find(className);
    return it == roomRegistry().end() ? nullptr : it->second(stage, host);
}

}  // namespace shell
