/*
 * Replaces the five rooms with ones that need a single tap, so that the screens around them can be
 * reached quickly. StandInGame registers the rooms, and reach walks the shell to a named screen,
 * calling playAndFinish to end a room on the way. The door's press leads to finish, whose chained
 * timers report to the RoomHost and then show the next screen. The final wait in playAndFinish
 * depends on the lengths of those timers.
 */
#include "tests/support/stand_in_rooms.h"

#include "runtime/stage.h"

namespace testing_support {

namespace {
int createdCount = 0;
}

StandInRoom::StandInRoom(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host, int number)
    : shell::RoomBase(stage, symbol, std::move(name)), host_(&host), number_(number) {
    ++createdCount;
}

int StandInRoom::created() { return createdCount; }

void StandInRoom::init() {
    auto door = stage().create("StoreButton", "door");
    door->setPosition(560, 350);
    // The door is a child of the room, so its parent is the room to finish.
    door->onPress([](rt::Element& e) { static_cast<StandInRoom*>(e.parent())->finish(); });
    addChild(door);
    if (auto* cover = host_->ophide()) cover->setVisible(false);
    shell::RoomHost* host = host_;
    int n = number_;
    // The callback holds the host and the number, not the room; the timer's id is kept with the
    // host, where finish looks it up to stop it.
    host_->tId(n) = stage().every(1000, [host, n] { host->timerFunc(n); });
}

std::vector<std::string> StandInRoom::setFlags() const {
    return finished_ ? std::vector<std::string>{"finished"} : std::vector<std::string>{};
}

void StandInRoom::finish() {
    // A second tap during the sequence would otherwise score the room twice.
    if (finished_) return;
    finished_ = true;
    if (auto* options = host_->options()) options->setVisible(false);
    // Both callbacks share ownership, so the room lives until the last of them has run.
    auto self = std::static_pointer_cast<StandInRoom>(shared_from_this());
    stage().after(300, [self] {
        shell::RoomHost& host = *self->host_;
        int n = self->number_;
        if (n <= 4) host.incFunc();
        host.scoreFunc(n);
        self->stage().stopTimer(host.tId(n));
        self->stage().after(500, [self] { self->host_->showScreen(self->number_ == 5 ? "scorepage" : "escapepage"); });
    });
}

void registerStandInRooms() {
    for (int n = 1; n <= 5; ++n)
        shell::registerRoom("level" + std::to_string(n), [n](rt::Stage& stage, shell::RoomHost& host) -> std::shared_ptr<shell::RoomBase> {
            return stage.make<StandInRoom>("Container", "level" + std::to_string(n), host, n);
        });
}

StandInGame::StandInGame(const std::string& storeDir) : GameSession(gameOptions(storeDir)), ShellPlayer(static_cast<GameSession&>(*this)) {
    registerStandInRooms();  // after the game registered the real rooms
}

void StandInGame::reach(const std::string& target) {
    if (target.empty()) return;
    toTitle();
    if (target == "playPage") return;
    tap("play_btn");
    if (target == "levelpage") return;
    // The score and final screens come after room 5; the other targets make do with room 1, which
    // needs no unlocking.
    int room = target == "compage" || target == "scorepage" ? 5 : 1;
    if (room == 5) {
        // Room 5 opens when room 4 is finished; their tiles are on pages 1 and 2.
        startRoom(4);
        playAndFinish(3);
        tap("nextbtnn");
    }
    startRoom(room);
    if (target == "addlevel") return;
    playAndFinish(2);
    if (room == 5) tap("later");
    if (target == "escapepage" || target == "scorepage") return;
    tap("nextbtnn1");
}

void StandInGame::playAndFinish(int seconds) {
    wait(seconds * 1000.0);
    tap("door");
    // 300 ms to the score plus 500 ms to the next screen, as timed in finish.
    wait(800);
}

}  // namespace testing_support
