// The bar's rules of random play catch a bar gone wrong: each case breaks one rule on room 2's
// bar, holding three items, and the watch names that rule; the bar as play leaves it passes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/random/bar_check.h"
#include "tests/random/random_play.h"
#include "tests/support/room_game.h"

namespace {

using engine::Inventory;

// One way to spoil a good bar: `what` labels the case in a failure, breakIt does the damage, and
// `rule` must match the rule text of the Problem word for word.
struct Breakage {
    const char* what;
    std::function<void(Inventory&)> breakIt;
    const char* rule;
};

// Runs each case on a fresh game and a fresh watch, so neither the damage nor the record of one
// case reaches the next. The watch looks once before the damage and once after it.
TEST(BarWatch, NamesEachBrokenRule) {
    const std::vector<Breakage> cases = {
        {"an icon moved off its slot", [](Inventory& bar) { bar.iconElement(6)->setX(bar.iconElement(6)->x() + 3); },
         "a held item's icon is not at its slot"},
        {"an icon never picked up put in the strip",
         [](Inventory& bar) { bar.iconElement(9)->setPosition(bar.slotElement(4)->x(), bar.slotElement(4)->y()); },
         "an icon shows for an item not held"},
        {"an item taken off the bar, then put back", [](Inventory& bar) { bar.remove(6); }, "an item gone from the bar came back"},
        {"an item placed a second time", [](Inventory& bar) { bar.addIcon(5); }, "an item is on the bar twice"},
        {"the selected item taken off the bar",
         [](Inventory& bar) {
             // The order matters: 6 is selected while still held, so the removal leaves the
             // selection pointing at an item off the bar.
             bar.select(6);
             bar.remove(6);
         },
         "the selected item is not on the bar"},
        {"a slot moved", [](Inventory& bar) { bar.slotElement(2)->setY(bar.slotElement(2)->y() + 1); },
         "a slot is not where the page shown puts it"},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::RoomGame game(2);
        game.enterRoom();
        for (int item : {5, 6, 7}) game.give(item);
        random_play::BarWatch watch;
        // Proves the bar good before the damage, so that a later fault comes from breakIt. It also
        // records 5, 6 and 7 as held, without which the watch could not tell that 6 has gone.
        ASSERT_FALSE(watch.check(game.stage())) << watch.check(game.stage())->detail;
        Inventory& bar = game.room().inventory();
        c.breakIt(bar);
        std::optional<random_play::Problem> problem = watch.check(game.stage());
        // This rule needs two looks after the good one: the first moves 6 from held_ to gone_ and
        // must pass, and the second finds it back on the bar.
        if (std::string(c.rule) == "an item gone from the bar came back") {
            ASSERT_FALSE(problem) << "taking an item off is no fault";
            bar.addIcon(6);
            problem = watch.check(game.stage());
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->rule, c.rule) << problem->detail;
    }
}

// Room 4's sealed card (item 17), selected while the puzzle box's panel is open, goes when the
// box's plate is solved; it may stay selected until that panel closes, and no longer.
TEST(BarWatch, APuzzlesItemTakenWhileAPanelIsOpenStaysSelectedUntilTheClose) {
    // Two plays of the same loss: first with a panel open, where the stale selection is allowed,
    // then with none open, where it is a fault.
    testing_support::RoomGame game(4);
    game.enterRoom();
    for (int item : {4, 17}) game.give(item);
    engine::Room& room = game.room();
    Inventory& bar = room.inventory();
    random_play::BarWatch watch;
    room.openPanelOf(4);
    // Selected after the panel opens and before the item is consumed, so the selection is already
    // stale when the watch looks.
    bar.select(17);
    room.consumeItem(17);
    EXPECT_FALSE(watch.check(game.stage())) << "while the box's panel is open";
    room.closePanelOf(4);
    EXPECT_FALSE(watch.check(game.stage()));
    EXPECT_EQ(bar.selected(), 0) << "the close ends the selection";

    // A second game with its own room, though the watch is the same: it sees another room and
    // starts a new record, so 17 being held again is not taken for an item come back.
    testing_support::RoomGame again(4);
    again.enterRoom();
    again.give(17);
    again.room().inventory().select(17);
    again.room().consumeItem(17);
    std::optional<random_play::Problem> problem = watch.check(again.stage());
    ASSERT_TRUE(problem) << "with no panel open";
    EXPECT_EQ(problem->rule, "the selected item is not on the bar");
}

// A fault's script replays as a walkthrough: the milestone's steps, then each move's commands.
TEST(RandomPlay, AFaultsScriptIsAWalkthroughOfItsStartAndItsMoves) {
    auto script = testing_support::WalkthroughScript::load(std::string(ESCAPE_SOURCE_DIR) + "/tests/walkthroughs/room2.txt");
    ASSERT_TRUE(script.problems.empty());
    // A fault made by hand: the script's first 5 steps, run seed 42, then two moves of three
    // commands and one command, with no further random moves to make.
    random_play::Fault fault{{"a rule", "what was seen"}, {&script, 5, 42, {{{"down 10 20", "ticks 3", "up 10 20"}}, {{"key back"}}}, 0}};
    std::string text = random_play::reproScript(fault);
    testing_support::TempFolder folder;
    std::string file = folder.path() + "/fault.txt";
    std::ofstream(file) << text;
    auto again = testing_support::WalkthroughScript::load(file);
    EXPECT_TRUE(again.problems.empty());
    // The seed written to the file is the script's own; the run seed 42 stands in a comment line,
    // which the loader passes over.
    EXPECT_EQ(again.seed, script.seed);
    EXPECT_EQ(again.store, script.store);
    // Each command of a move becomes a step of its own: 5 from the script, 3 from the first move
    // and 1 from the second, so the back key is the step at index 8.
    ASSERT_EQ(again.steps.size(), 5u + 4u) << text;
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(again.steps[i].text, script.steps[i].text);
    EXPECT_EQ(again.steps[5].text, "down 10 20");
    EXPECT_EQ(again.steps[8].text, "key back");
    random_play::Tally tally;
    // The whole file is now the start of a run without random moves, so each step is judged by the
    // bar's rules and the options are checked at the end.
    EXPECT_FALSE(random_play::replay(again, tally)) << "the moves break no rule";
}

}  // namespace
